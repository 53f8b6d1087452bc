import QtQuick

// The tutorial's pulsing frame and hand, around its parent.
GameItem {
    id: root

    property real beat: 0

    anchors.fill: parent

    SequentialAnimation on beat {
        running: root.visible
        loops: Animation.Infinite

        NumberAnimation { to: 1; duration: 450; easing.type: Easing.InOutSine }
        NumberAnimation { to: 0; duration: 450; easing.type: Easing.InOutSine }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -4 - 6 * root.beat
        radius: 22
        color: "transparent"
        border.width: 5
        border.color: "#fff0a0"
        opacity: 1 - 0.5 * root.beat
    }
    GameImage {
        x: parent.width - 44 + 14 * root.beat
        y: parent.height - 44 + 14 * root.beat
        picture: "icon/ui-hand/white"
        size: 88
        rotation: -35
    }
}
