import QtQuick
import QtQuick.Layouts
import kit

// The panel of one kind of event: its picture, title and dates over a grid of rewards.
GameColumn {
    id: page

    // Lines under the title.
    default property alias extra: extras.data

    spacing: 18
    Layout.fillWidth: true
    Layout.fillHeight: true

    GameCard {
        kind: "well"
        Layout.fillWidth: true

        GameRow {
            spacing: 24

            GameTile { image: page.widget.background; grade: 5; size: 120 }
            GameColumn {
                spacing: 8

                GameRow {
                    widget: page.widget.titleGroup

                    GameText { widget: page.widget.titleGroup.t_Title; size: Theme.large; bold: true; tone: Theme.gold }
                }
                GameColumn {
                    id: extras

                    spacing: 8
                }
                GameText { widget: page.widget.t_Validate; tone: Theme.muted }
            }
        }
    }
    GameGrid {
        widget: page.widget.rows
        columns: 7
        cellHeight: 210
        Layout.fillHeight: true

        EventRewardCard { widget: row }
    }
}
