import QtQuick
import kit

// The character's name over the 3D scene, on a dark plate as wide as the name, so that it reads over pale ground.
Item {
    Item {
        x: Theme.statusZone.x + 156
        y: Theme.statusZone.y
        width: Math.min(Theme.statusZone.width - 156, name.implicitWidth + 28)
        height: 38

        GamePlate { kind: "hud"; radius: height / 2; visible: name.visible }
        GameText {
            id: name

            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            widget: panel.t_Nickname
            size: Theme.small
            bold: true
            outlined: true
        }
    }
}
