import QtQuick
import Hearthline

// Makes whatever it holds a button or a toggle, with press feedback but no look of its own.
GameItem {
    id: root

    // Widgets shown as a red dot and as the tutorial's pointer. Here and throughout the kit, a part is by default
    // the child of its name.
    property QtObject dot: widget?.alert ?? null
    property QtObject pointer: widget?.pointer ?? null
    property real dotInset: 8
    property bool feedback: true
    readonly property bool pressed: area.pressed && area.containsMouse

    scale: feedback && pressed ? 0.94 : 1

    Behavior on scale {
        NumberAnimation { duration: 70 }
    }

    MouseArea {
        id: area

        // A list may hand this item another row while the finger is down.
        property WidgetState held

        anchors.fill: parent
        visible: root.live.tappable
        cursorShape: root.feedback && root.live.interactable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: {
            held = root.live;
            held.press();
        }
        onReleased: held?.release(containsMouse && held === root.live)
        onCanceled: held?.release(false)
    }
    Loader {
        x: parent.width - root.dotInset - width / 2
        y: root.dotInset - height / 2
        z: 1
        active: root.dot !== null
        sourceComponent: GameDot {
            widget: root.dot
            anchors.right: undefined
            anchors.top: undefined
        }
    }
    Loader {
        anchors.fill: parent
        z: 2
        active: root.pointer !== null
        sourceComponent: GamePointer {
            widget: root.pointer
        }
    }
}
