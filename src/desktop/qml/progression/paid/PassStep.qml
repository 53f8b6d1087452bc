import QtQuick
import QtQuick.Layouts
import kit

// A `game::PassPackageItem`: one reward of a pass's track, lit while it can be claimed.
GameTap {
    id: root

    readonly property bool claimable: Ui.show(widget.rewardFrame).shown

    implicitWidth: 150
    implicitHeight: 186

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: root.claimable ? "#4a3a1c" : "#1d2135"
        border.width: root.claimable ? 4 : 2
        border.color: root.claimable ? Theme.gold : Theme.line
    }
    GameColumn {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 2

        GameTile {
            widget: root.widget.icon
            count: null
            size: 100
            // A grey tint marks what cannot be claimed now.
            opacity: Ui.show(root.widget.icon).tinted ? 0.45 : 1
            Layout.alignment: Qt.AlignHCenter
        }
        GameText { widget: root.widget.t_Count; size: Theme.small; bold: true; centered: true }
        GameText { widget: root.widget.t_Name; size: Theme.tiny; centered: true; mayElide: true }
    }
    GameImage {
        anchors.centerIn: parent
        widget: root.widget.clearFrame
        picture: "icon/ui-check/green"
        size: 84
    }
    GameImage {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 6
        widget: root.widget.lockMark
        picture: "icon/padlock/steel"
        size: 44
    }
}
