import QtQuick
import kit

// A `game::Post`: what the mail says, how long it lasts, its items and its claim.
GameListRow {
    id: root

    spacing: 18

    GameImage { picture: "icon/envelope/gold"; size: 72 }
    GameColumn {
        spacing: 6
        Layout.minimumWidth: 420
        Layout.maximumWidth: 420

        GameText { widget: root.widget.t_Content; bold: true; mayElide: true }
        GameText { widget: root.widget.t_Sender; size: Theme.small; tone: Theme.muted }
        GameText { widget: root.widget.t_Time; size: Theme.small; tone: Theme.muted }
    }
    GameRow {
        spacing: 8
        Layout.fillWidth: true

        GameRepeater {
            widget: root.widget.rewards

            GameTile { widget: row; size: 96 }
        }
        GameSpacer {
        }
    }
    GameButton { widget: root.widget.claim; slug: "Post_Claim"; kind: "confirm" }
}
