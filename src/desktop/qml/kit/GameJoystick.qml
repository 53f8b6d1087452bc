import QtQuick

// Its whole area takes the finger; the knob follows within the ring.
GameItem {
    id: root

    readonly property real reach: 90

    implicitWidth: 320
    implicitHeight: 320

    GameImage {
        anchors.centerIn: parent
        picture: "skin/stick"
        size: 270
    }
    GameImage {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: root.live.stick.x * root.reach
        anchors.verticalCenterOffset: -root.live.stick.y * root.reach
        picture: "skin/round/slate"
        size: 116
        opacity: root.live.on ? 1 : 0.8
    }
    // A touch area, so that a second finger can press the action buttons meanwhile.
    MultiPointTouchArea {
        function steer() {
            root.live.steer((finger.x - width / 2) / root.reach, (height / 2 - finger.y) / root.reach);
        }

        anchors.fill: parent
        maximumTouchPoints: 1
        touchPoints: TouchPoint {
            id: finger
        }
        onPressed: steer()
        onUpdated: steer()
        onReleased: root.live.letGo()
        onCanceled: root.live.letGo()
    }
}
