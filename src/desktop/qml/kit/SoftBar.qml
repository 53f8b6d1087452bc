import QtQuick
import QtQuick.Layouts

// Shows a game::SoftBar: the bar, its trail, its two texts and its warning blink.
GameItem {
    id: root

    property alias tone: bar.tone
    property bool showsValue: true
    property bool showsPercentage: false

    implicitWidth: bar.implicitWidth
    implicitHeight: bar.implicitHeight
    Layout.fillWidth: true

    component Caption: GameText {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -1
        width: parent.width - 24
        size: Math.max(Theme.smallest, Math.min(Theme.small, parent.height * 0.68))
        bold: true
        outlined: true
    }

    GameBar {
        id: bar

        anchors.fill: parent
        widget: root.widget?.mainBar ?? null
        trail: root.widget?.subBar ?? null
        tone: Theme.health
    }
    GameItem {
        anchors.fill: parent
        widget: root.widget?.blink ?? null

        Rectangle {
            anchors.fill: parent
            radius: Math.min(10, height / 2)
            color: "#60ff5040"
        }
    }
    Caption {
        visible: root.showsValue && live.shown
        widget: root.widget?.t_Value ?? null
        centered: true
    }
    Caption {
        visible: root.showsPercentage && live.shown
        widget: root.widget?.t_Percentage ?? null
        horizontalAlignment: root.showsValue ? Text.AlignRight : Text.AlignHCenter
    }
}
