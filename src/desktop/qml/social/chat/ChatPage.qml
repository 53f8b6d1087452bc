import QtQuick
import kit

// The lines of one list of the chat, newest at the bottom.
GameList {
    id: page

    property real lastHeight: 0

    spacing: 0
    Layout.fillHeight: true
    // When the type menu opens or closes, the list's bottom edge stays on the same line, so that the newest
    // lines do not drop out of sight below it.
    onHeightChanged: {
        if (lastHeight > 0 && view.contentHeight > height) {
            const end = view.originY + view.contentHeight - height;
            view.contentY = Math.max(view.originY, Math.min(end, view.contentY + lastHeight - height));
        }
        lastHeight = height;
    }

    ChatLine { widget: row }
}
