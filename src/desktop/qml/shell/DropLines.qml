import QtQuick
import kit

Item {
    Column {
        x: Theme.chatZone.x
        y: Theme.chatZone.y - height - 8

        GameRepeater {
            widget: panel.dropAlerts

            GameItem {
                widget: row
                width: 560
                height: 34

                GameText { anchors.fill: parent; widget: row.dropText; size: 24; bold: true; outlined: true }
            }
        }
    }
}
