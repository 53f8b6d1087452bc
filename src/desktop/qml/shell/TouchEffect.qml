import QtQuick
import kit

Item {
    GameItem {
        x: -width / 2
        y: -height / 2
        width: 110
        height: 110
        widget: panel.ring

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "#30ffe9a8"
            border.width: 5
            border.color: Theme.gold
        }
        GameImage { anchors.centerIn: parent; widget: panel.ring.sparkle; size: 150 }
    }
}
