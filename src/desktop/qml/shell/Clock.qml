import QtQuick
import kit

Item {
    GameText {
        x: 16
        y: Theme.experienceZone.y - height - 2
        widget: panel.t_time
        size: Theme.tiny
        outlined: true
    }
}
