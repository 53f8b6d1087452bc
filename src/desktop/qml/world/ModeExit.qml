import QtQuick
import kit

Item {
    GameButton {
        x: Theme.sideZone.x + Theme.sideZone.width - width
        y: Theme.sideZone.y + 124
        widget: panel.exit
        slug: "Map_LeaveMode"
        icon: "icon/exit-door/white"
        kind: "danger"
    }
}
