import QtQuick
import Hearthline

// The world as its widget's camera sees it. Dragging across it reaches the widget; a tap, a press let go
// without a drag, goes to `taps` when one is given, such as the card that holds the figure.
GameItem {
    id: root

    property WidgetState taps: null

    implicitWidth: 400
    implicitHeight: 400

    Loader {
        anchors.fill: parent
        Component.onCompleted: setSource("../view/CameraView.qml", { widget: Qt.binding(() => root.widget) })
    }
    MouseArea {
        property point start
        property point last
        property bool dragged

        anchors.fill: parent
        onPressed: {
            start = last = Qt.point(mouseX, mouseY);
            dragged = false;
        }
        onPositionChanged: {
            if (Math.hypot(mouseX - start.x, mouseY - start.y) > Qt.styleHints.startDragDistance)
                dragged = true;
            root.live.drag(mouseX - last.x, mouseY - last.y);
            last = Qt.point(mouseX, mouseY);
        }
        onReleased: {
            if (dragged || !containsMouse || !root.taps?.tappable)
                return;
            root.taps.press();
            root.taps.release(true);
        }
    }
}
