import QtQuick
import kit

GameWindow {
    slug: "Daily_Title"
    frameWidth: 1160
    frameHeight: 920

    GameScroll {
        widget: panel.missions
        spacing: 10

        GameRepeater {
            widget: panel.missions

            GoalRow { widget: row; notYetSlug: "Daily_Go" }
        }
    }
    GameRow {
        GameNote { slug: "Daily_About" }
        GameButton { widget: panel.claimAll; slug: "Quest_ClaimAll"; implicitWidth: 300 }
    }
}
