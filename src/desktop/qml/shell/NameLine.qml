import QtQuick
import kit

Item {
    GameText {
        x: Theme.statusZone.x + 164
        y: Theme.statusZone.y
        width: Theme.statusZone.width - 164
        height: 38
        widget: panel.t_Nickname
        size: Theme.small
        bold: true
        outlined: true
    }
}
