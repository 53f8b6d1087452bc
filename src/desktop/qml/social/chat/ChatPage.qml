import QtQuick
import kit

// The lines of one list of the chat, newest at the bottom.
GameList {
    id: page

    // Whether the player left the list at its newest line; scrolling up to read older lines clears it.
    property bool atEnd: true

    spacing: 0
    Layout.fillHeight: true
    // When the type menu opens or closes, a list that showed its newest line shows it again once laid out.
    onHeightChanged: {
        if (atEnd)
            Qt.callLater(() => view.positionViewAtEnd());
    }

    Connections {
        target: page.view

        function onMovementEnded() {
            page.atEnd = page.view.atYEnd;
        }
    }

    ChatLine { widget: row }
}
