import kit

// The rewards of a boss's fall, or of a sweep.
GameWindow {
    title: panel.t_ClearTitle
    frameWidth: 900
    spacing: 24

    GameCard {
        slug: "Mode_Rewards"
        kind: "well"

        GameRow {
            spacing: 16
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignHCenter

            GameRepeater {
                widget: panel.rewards.slot

                GameTile { widget: row; size: 124 }
            }
        }
    }
    GameRow {
        widget: panel.daily

        GameText { widget: panel.daily.t_Count; tone: Theme.gold; bold: true; centered: true }
    }
    GameColumn {
        widget: panel.bottomBar
        spacing: 18

        GameText { widget: panel.bottomBar.t_AutoStart; tone: Theme.gold; bold: true; centered: true }
        GameRow {
            spacing: 32
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignHCenter

            GameButton { widget: panel.bottomBar.leave; slug: "Map_LeaveMode"; kind: "plain"; implicitWidth: 300 }
            GameButton { widget: panel.bottomBar.again; slug: "BossRaid_Again"; implicitWidth: 300 }
        }
    }
    GameButton { widget: panel.ok; slug: "Common_Ok"; implicitWidth: 300; Layout.fillWidth: false; Layout.alignment: Qt.AlignHCenter }
}
