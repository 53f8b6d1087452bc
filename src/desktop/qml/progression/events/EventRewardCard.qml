import QtQuick
import kit

// One reward of an event: its step above, the reward in the middle; gold while it can be claimed, ticked once
// it has been.
GameTap {
    id: root

    GamePlate {
        kind: "well"
        highlighted: Ui.show(root.widget.trail).shown
    }
    GameImage {
        anchors.centerIn: tile
        widget: root.widget.trail
        picture: "skin/glow/gold"
        size: tile.width * 1.5
    }
    GameText {
        id: label

        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, parent.width - 12)
        widget: root.widget.t_Label ?? null
        size: 22
        bold: true
        tone: Ui.show(root.widget.trail).shown ? Theme.gold : Theme.text
    }
    GameTile {
        id: tile

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 14
        widget: root.widget.reward
        size: Math.min(parent.width - 24, parent.height - 64)
    }
    Rectangle {
        anchors.fill: parent
        visible: Ui.show(root.widget.check).shown
        radius: Theme.radius
        color: "#99080a14"

        GameImage {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 14
            picture: "icon/ui-check/green"
            size: 72
        }
    }
}
