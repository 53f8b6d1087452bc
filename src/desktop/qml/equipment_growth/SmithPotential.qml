import kit

// The potential tab: the worked piece's lines, the chance of a new one, the cost with the Jerath switch, and
// the rerolls.
GameColumn {
    anchors.fill: parent
    spacing: 14

    SmithHeader {}
    GameCard {
        Layout.fillWidth: true
        kind: "well"
        spacing: 8

        GameStat { icon: "icon/bullseye/gold"; label: panel.t_ProbabilityTitle; value: panel.t_ProbabilityValue; tone: Theme.gold }
        GameColumn {
            widget: panel.lines
            spacing: 2
            Layout.fillWidth: true

            GameRow {
                Layout.fillWidth: true

                GameTitle { slug: "Potential_Lines" }
                GameSpacer {}
                GameText { widget: panel.t_PotencialGrade; bold: true; Layout.fillWidth: false }
            }
            GameRepeater {
                widget: panel.lines.rows

                GameRow {
                    widget: row
                    spacing: 10
                    Layout.fillWidth: true

                    GameImage { widget: row.tier; size: 34 }
                    GameImage { widget: row.ability; size: 34 }
                    GameText { widget: row.t_Option; size: Theme.small; Layout.fillWidth: true }
                }
            }
        }
        GameRow {
            widget: panel.notPotencial
            spacing: Theme.gap
            Layout.fillWidth: true

            GameImage { picture: "icon/crystal-ball/slate"; size: 64 }
            GameNote { slug: "Potential_None"; Layout.fillWidth: true }
        }
    }
    GameRow {
        spacing: Theme.gap
        Layout.fillWidth: true

        SmithCost {}
        GameToggle { widget: panel.jerath; mark: panel.jerath.on; slug: "Potential_Jerath"; Layout.fillWidth: false }
        GameItem { widget: panel.jerath.off }
    }
    GameNote { widget: panel.jerathNote; slug: "Potential_JerathNote"; size: Theme.tiny }
    GameSpacer { Layout.fillHeight: true }
    GameRow {
        Layout.fillWidth: true

        GameButton { widget: panel.auto; slug: "Potential_Auto"; kind: "secondary"; Layout.fillWidth: true }
        GameButton { widget: panel.reroll; slug: "Potential_Reroll"; Layout.fillWidth: true }
    }
}
