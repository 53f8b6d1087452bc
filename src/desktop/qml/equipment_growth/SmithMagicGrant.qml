import kit

// The magic-grant tab: the worked piece, its steps with the current one lit, the chance and the cost.
GameColumn {
    anchors.fill: parent
    spacing: Theme.gap

    SmithHeader {}
    GameCard {
        Layout.fillWidth: true
        kind: "well"
        padding: 12
        spacing: 4

        GameText { slug: "Enchant_Steps"; size: Theme.small; bold: true; tone: Theme.gold }
        GameRepeater {
            widget: panel.options

            GameItem {
                widget: row
                Layout.fillWidth: true
                implicitHeight: 42

                GameItem {
                    widget: row.background
                    anchors.fill: parent

                    Rectangle { anchors.fill: parent; radius: 8; color: parent.live.tint }
                }
                GameRow {
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    spacing: 12

                    GameText { widget: row.t_Title; size: Theme.small; bold: true; Layout.preferredWidth: 110; Layout.fillWidth: false }
                    GameImage { widget: row.icon; size: 32 }
                    GameText { widget: row.t_Option; size: Theme.small }
                }
            }
        }
    }
    GameRow {
        Layout.fillWidth: true
        spacing: Theme.gap

        GameStat {
            widget: panel.chance
            icon: "icon/bullseye/gold"
            label: panel.chance.t_Title
            value: panel.chance.t_Value
            tone: Theme.gold
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
        GameText { widget: panel.max; slug: "Enchant_Max"; size: Theme.small; tone: Theme.gold; Layout.preferredWidth: 1 }
        GameStat {
            icon: "icon/two-coins/gold"
            slug: "Smith_Gold"
            value: panel.t_Gold
            tone: Theme.gold
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
    }
    SmithCost {}
    GameSpacer { Layout.fillHeight: true }
    GameButton { widget: panel.grant; slug: "Enchant_Grant"; Layout.fillWidth: true }
}
