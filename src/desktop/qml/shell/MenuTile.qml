import QtQuick
import kit

// A `MenuEntry` of the main menu.
GameTap {
    id: root

    property string icon
    property string slug

    visible: widget !== null && live.shown
    implicitWidth: 150
    implicitHeight: 146
    pointer: widget?.tutorial ?? null

    GamePlate {
    }
    GameImage {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        picture: root.icon
        size: 86
    }
    GameText {
        x: 6
        y: parent.height - 44
        width: parent.width - 12
        slug: root.slug
        size: 24
        bold: true
        centered: true
    }
}
