import kit

// The burst over the window after an attempt, which plays while it is shown.
GameItem {
    id: root

    property string picture
    property string glyph

    anchors.centerIn: parent
    width: 320
    height: 320
    opacity: 0.85

    GameImage {
        id: rays

        anchors.centerIn: parent
        picture: root.picture
        size: 320

        NumberAnimation on rotation { from: 0; to: 90; duration: 1200; running: root.visible }
    }
    GameImage {
        anchors.centerIn: parent
        picture: root.glyph
        size: 120

        NumberAnimation on scale { from: 0.4; to: 1.2; duration: 400; easing.type: Easing.OutBack; running: root.visible }
    }
}
