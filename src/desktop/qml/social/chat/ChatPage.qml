import QtQuick
import kit

// The lines of one list of the chat, newest at the bottom.
GameList {
    spacing: 0
    Layout.fillHeight: true

    ChatLine { widget: row }
}
