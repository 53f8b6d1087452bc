import QtQuick
import kit

Item {
    GameTap {
        anchors.fill: parent
        widget: panel.outside
        feedback: false

        GameItem {
            anchors.fill: parent
            widget: panel.background

            Rectangle { anchors.fill: parent; color: Theme.backdrop }
        }
    }
    GameItem {
        width: 860
        height: parent.height
        widget: panel.popup

        Blocker {
        }
        GameSkin { anchors.margins: -16; anchors.leftMargin: -400; skin: "window"; corner: 80 }
        GameTitle { x: 40; y: 40; slug: "Map_Title"; size: Theme.title }
        GameIconButton {
            x: parent.width - width - 44
            y: 32
            widget: panel.close
            size: Theme.touch
            hue: "red"
            icon: "icon/ui-close/white"
            iconShare: 0.5
        }
        GameList {
            anchors.fill: parent
            anchors.margins: 36
            anchors.topMargin: 128
            anchors.rightMargin: 52
            widget: panel.themes
            spacing: 8

            ThemeEntry { widget: row }
        }
    }
}
