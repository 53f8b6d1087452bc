import kit

GameScreen {
    slug: "Skill_Title"
    opaque: true
    bar: [
        GameCost { widget: panel.skillPoints },
        GameCost { widget: panel.diamonds },
        GameButton { widget: panel.reset; slug: "Skill_Reset"; icon: "icon/cycle/white"; kind: "plain" }
    ]

    GameRow {
        anchors.fill: parent
        spacing: 20

        GameColumn {
            Layout.fillHeight: true

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                GamePlate { kind: "well" }
                GameViewport { anchors.fill: parent; anchors.margins: 6; widget: panel.stage }
                SkillPicker {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 24
                    widget: panel.picker
                }
            }
            SkillDetails { widget: panel.details }
        }
        GameColumn {
            widget: panel.tap
            Layout.fillHeight: true
            Layout.fillWidth: false
            Layout.preferredWidth: 640

            GameTabs {
                Repeater {
                    model: ["Skill_Tab0", "Skill_Tab1", "Skill_Tab2", "Skill_Tab3", "Skill_Tab4", "Skill_Tab5"]

                    GameTab { widget: Ui.row(panel.tabs, index); slug: modelData; implicitWidth: Theme.touch }
                }
            }
            GameRepeater {
                widget: panel.entries

                GameList {
                    widget: row

                    SkillEntry { widget: row }
                }
            }
        }
    }
}
