import kit

// A `BatteryManager`.
GameItem {
    id: root

    implicitWidth: height * 2.1
    implicitHeight: 22

    Rectangle {
        id: shell

        width: parent.width * 0.92
        height: parent.height
        radius: height / 5
        color: Theme.hud
        border.width: Math.round(height / 11)
        border.color: Theme.muted

        GameItem {
            anchors.fill: parent
            anchors.margins: shell.border.width * 2
            widget: root.widget.level

            Rectangle { width: parent.width * parent.live.fill; height: parent.height; radius: 2; color: parent.live.tint }
        }
        GameImage { anchors.centerIn: parent; widget: root.widget.state; picture: "icon/electric/yellow"; size: root.height }
    }
    Rectangle {
        anchors.left: shell.right
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - shell.width
        height: parent.height * 0.4
        color: Theme.muted
    }
}
