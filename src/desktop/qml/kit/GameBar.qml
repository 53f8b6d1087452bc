import QtQuick
import QtQuick.Layouts
import Hearthline

// Shows the fill of an image widget or the value of a slider, with an optional text on top.
GameItem {
    id: root

    property QtObject label
    // An image whose fill lags behind, drawn pale beneath the bar.
    property QtObject trail
    property color tone: Theme.progress
    property real share: live.fill
    readonly property color shade: live.tinted ? live.tint : tone

    implicitWidth: 200
    implicitHeight: 34
    Layout.fillWidth: true

    Rectangle {
        anchors.fill: parent
        radius: Math.min(10, height / 2)
        color: "#e0090a12"
        border.width: 2
        border.color: "#4a4560"
    }
    Rectangle {
        readonly property WidgetState lagging: Ui.show(root.trail)

        visible: root.trail !== null && lagging.shown
        x: 3
        y: 3
        width: (parent.width - 6) * lagging.fill
        height: parent.height - 6
        radius: Math.min(7, height / 2)
        color: "#c8fff0c8"
    }
    Rectangle {
        x: 3
        y: 3
        width: (parent.width - 6) * Math.max(0, Math.min(1, root.share))
        height: parent.height - 6
        radius: Math.min(7, height / 2)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(root.shade, 1.45) }
            GradientStop { position: 0.4; color: root.shade }
            GradientStop { position: 1; color: Qt.darker(root.shade, 1.55) }
        }
    }
    GameText {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -1
        width: parent.width - 16
        widget: root.label
        size: Math.max(Theme.smallest, Math.min(Theme.small, root.height * 0.68))
        bold: true
        outlined: true
        centered: true
    }
}
