import QtQuick
import Hearthline

// An item on its grade's background. Every part is an optional widget, by default the child of that name;
// without a background it is an empty slot.
GameTap {
    id: root

    property QtObject background: widget?.background ?? null
    property QtObject image: widget?.image ?? null
    // An image between the two.
    property QtObject glow
    // Texts at the bottom right, top left and top right, such as the count, "+7" and the level.
    property QtObject count: widget?.count ?? null
    property QtObject corner: widget?.corner ?? null
    property QtObject label: widget?.label ?? null
    // Shown while their widgets are: a golden frame, a padlock and a check mark.
    property QtObject mark: widget?.mark ?? null
    property QtObject lock: widget?.lock ?? null
    property QtObject check: widget?.check ?? null
    // Fixed pictures, for when there are no widgets.
    property int grade: -1
    property string icon
    property real size: Theme.tile

    implicitWidth: size
    implicitHeight: size

    component Caption: GameText {
        width: Math.min(implicitWidth, parent.width - 20)
        size: Math.max(Theme.smallest, Math.min(Theme.small, parent.width * 0.2))
        bold: true

        Rectangle {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 1
            visible: parent.content !== ""
            z: -1
            width: parent.width + 10
            height: parent.size + 2
            radius: 8
            color: "#b80a0a14"
        }
    }

    GameImage {
        anchors.fill: parent
        widget: root.background
        picture: root.grade < 0 ? "skin/slot" : "grade/" + root.grade
    }
    Loader {
        anchors.centerIn: parent
        active: root.glow !== null && Ui.show(root.glow).shown
        sourceComponent: GameImage {
            widget: root.glow
            size: root.width * 0.94
        }
    }
    GameImage {
        anchors.centerIn: parent
        widget: root.image
        picture: root.icon
        size: root.width * 0.76
    }
    Caption {
        x: parent.width - width - 12
        y: parent.height - height - 4
        widget: root.count
    }
    Caption {
        x: 12
        y: 2
        widget: root.corner
        tone: Theme.gold
    }
    Caption {
        x: parent.width - width - 12
        y: 2
        widget: root.label
    }
    Loader {
        x: 6
        y: parent.height - height - 8
        active: root.lock !== null && Ui.show(root.lock).shown
        sourceComponent: GameImage {
            picture: "icon/padlock/gold"
            size: root.width * 0.28
        }
    }
    Loader {
        anchors.fill: parent
        active: root.check !== null && Ui.show(root.check).shown
        sourceComponent: Rectangle {
            radius: width * 0.13
            color: "#80000000"

            GameImage {
                anchors.centerIn: parent
                picture: "icon/ui-check/green"
                size: parent.width * 0.55
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: root.mark ? Ui.show(root.mark).shown : root.live.on
        radius: width * 0.13
        color: "#20ffffff"
        border.width: 5
        border.color: "#fff3c0"
    }
}
