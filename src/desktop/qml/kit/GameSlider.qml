import QtQuick
import QtQuick.Layouts

GameItem {
    id: root

    implicitWidth: 320
    implicitHeight: Theme.touch
    opacity: live.alpha * (live.interactable ? 1 : 0.5)
    Layout.fillWidth: true

    GameBar {
        id: track

        anchors.centerIn: parent
        width: parent.width - knob.width
        height: 22
        share: root.live.fill
        tone: Theme.experience
    }
    GameImage {
        id: knob

        anchors.verticalCenter: parent.verticalCenter
        x: track.width * root.live.fill
        picture: "skin/round/gold"
        size: 52
        scale: area.pressed ? 1.15 : 1
    }
    MouseArea {
        id: area

        function slide() {
            root.live.slide((mouseX - track.x) / track.width);
        }

        anchors.fill: parent
        preventStealing: true
        onPressed: slide()
        onPositionChanged: slide()
    }
}
