import QtQuick
import Hearthline

// Plays its widget's clip in a loop, without sound.
GameItem {
    id: root

    implicitWidth: 640
    implicitHeight: 360

    // The player is slow to start, so it is not loaded before there is a clip.
    Loader {
        readonly property WidgetState video: root.live

        anchors.fill: parent
        source: video.text ? "VideoPlayer.qml" : ""
    }
}
