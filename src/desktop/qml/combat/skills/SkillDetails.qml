import kit

GameCard {
    id: root

    implicitHeight: 352

    GameRow {
        spacing: 24
        Layout.fillHeight: true

        GameColumn {
            spacing: 10
            Layout.fillHeight: true

            GameRow {
                GameTile { image: root.widget.image; size: 104 }
                GameColumn {
                    spacing: 4

                    GameTitle { widget: root.widget.t_Name; size: Theme.large }
                    GameRow {
                        SkillKind { markers: root.widget.type_GO }
                        GameText { widget: root.widget.t_MaxLevel; size: Theme.tiny; tone: Theme.muted }
                    }
                }
            }
            GameText {
                widget: root.widget.t_Descript
                size: Theme.small
                wrap: true
                verticalAlignment: Text.AlignTop
                Layout.fillHeight: true
                Layout.preferredWidth: 400
            }
        }
        GameCard {
            kind: "well"
            padding: 18
            spacing: 20
            Layout.fillHeight: true
            Layout.fillWidth: false
            Layout.preferredWidth: 400

            GameStat { widget: root.widget.passive; slug: "Skill_Effect"; size: Theme.small }
            GameStat { widget: root.widget.damage; slug: "Skill_Damage"; size: Theme.small }
            GameStat { widget: root.widget.cooltime; slug: "Skill_Cooldown"; size: Theme.small }
            GameStat { widget: root.widget.duration; slug: "Skill_Duration"; size: Theme.small }
            GameStat { widget: root.widget.mana; slug: "Skill_Mana"; size: Theme.small }
        }
        GameColumn {
            spacing: 12
            Layout.fillHeight: true
            Layout.fillWidth: false
            Layout.preferredWidth: 250

            GameButton { widget: root.widget.register; slug: "Skill_Register"; kind: "secondary"; Layout.fillWidth: true }
            GameButton { widget: root.widget.remove; slug: "Skill_Remove"; kind: "plain"; Layout.fillWidth: true }
            GameButton { widget: root.widget.cancel; slug: "Common_Cancel"; kind: "plain"; Layout.fillWidth: true }
            Item { Layout.fillHeight: true }
            GameCost {
                visible: !Ui.show(root.widget.maxLevel).shown
                icon: "icon/star-formation/blue"
                slug: "Skill_Cost"
                value: root.widget.t_ConsomePoint
                Layout.fillWidth: true
            }
            GameButton {
                widget: root.widget.levelUp
                slug: "Skill_LevelUp"
                implicitHeight: 100
                Layout.fillWidth: true

                GameItem {
                    anchors.fill: parent
                    widget: root.widget.maxLevel

                    GameSkin { skin: "button/black"; corner: 24 }
                    GameText { anchors.fill: parent; slug: "Skill_Mastered"; bold: true; centered: true; tone: Theme.gold }
                }
            }
        }
    }
}
