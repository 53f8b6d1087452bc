import QtQuick
import kit

Item {
    GameZone {
        zone: Theme.menuZone

        GameIconButton {
            widget: panel.open
            pointer: panel.open.tutorial
            size: parent.width
            icon: "icon/hamburger-menu/gold"
            iconShare: 0.5
        }
    }
}
