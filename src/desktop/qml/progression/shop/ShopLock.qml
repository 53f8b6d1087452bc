import QtQuick
import kit

// A `game::ShopLock`: it covers its row and takes every tap on it.
GameTap {
    id: root

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: "#f0080912"
    }
    GameColumn {
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 12

        GameImage { picture: "icon/padlock/silver"; size: 84; Layout.alignment: Qt.AlignHCenter }
        GameText { widget: root.widget.t_Level; size: Theme.normal; bold: true; centered: true; wrap: true; outlined: true }
    }
}
