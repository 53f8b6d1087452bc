import QtQuick
import kit

Item {
    Battery { x: time.x + time.width + 12; anchors.verticalCenter: time.verticalCenter; widget: panel.battery }
    GameText {
        id: time

        x: 16
        y: Theme.experienceZone.y - height - 2
        widget: panel.t_time
        size: Theme.tiny
        outlined: true
    }
}
