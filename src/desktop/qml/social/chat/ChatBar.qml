import QtQuick
import kit

// The way into the chat, on the main screen: its latest line.
Item {
    GameZone {
        zone: Theme.chatZone

        GameListRow {
            anchors.fill: parent
            widget: panel.open
            kind: "hud"
            spacing: 12

            GameImage { picture: "icon/chat-bubble/white"; size: 48 }
            GameText { widget: panel.open.t_Latest; size: Theme.small; mayElide: true }
        }
    }
}
