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
    // Above 0, only a press within this distance of its centre is taken. A finger is never asked to hit less
    // than Theme.touch across, so a smaller button takes presses a little around it.
    property real touchRadius: 0
    readonly property real reach: touchRadius > 0 ? Math.max(touchRadius, Theme.touch / 2) : 0
    readonly property bool pressed: area.pressed && area.containsMouse

    scale: feedback && pressed ? 0.95 : 1

    Behavior on scale {
        NumberAnimation { duration: 100 }
    }

    MouseArea {
        id: area

        // A list may hand this item another row while the finger is down.
        property WidgetState held

        anchors.centerIn: parent
        width: Math.max(parent.width, Theme.touch)
        height: Math.max(parent.height, Theme.touch)
        visible: root.live.tappable
        cursorShape: root.feedback && root.live.interactable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: mouse => {
            mouse.accepted = !root.reach || Math.hypot(mouse.x - width / 2, mouse.y - height / 2) <= root.reach;
            if (!mouse.accepted)
                return;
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
