import kit

// Light that turns slowly about its parent's middle.
GameImage {
    id: root

    property int seconds: 14

    anchors.centerIn: parent

    NumberAnimation on rotation {
        from: 0
        to: 360
        duration: root.seconds * 1000
        loops: Animation.Infinite
        running: root.visible
    }
}
