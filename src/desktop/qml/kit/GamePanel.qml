import QtQuick

// An area without a look of its own. While its panel is blocking, it swallows input all over the screen.
GameItem {
    Blocker {
        anchors.margins: -Theme.width
        visible: parent.live.blocking
    }
}
