import QtQuick

// The world as its widget's camera sees it. Dragging across it reaches the widget.
GameItem {
    id: root

    implicitWidth: 400
    implicitHeight: 400

    Loader {
        anchors.fill: parent
        Component.onCompleted: setSource("../view/CameraView.qml", { widget: Qt.binding(() => root.widget) })
    }
    MouseArea {
        property point last

        anchors.fill: parent
        onPressed: last = Qt.point(mouseX, mouseY)
        onPositionChanged: {
            root.live.drag(mouseX - last.x, mouseY - last.y);
            last = Qt.point(mouseX, mouseY);
        }
    }
}
