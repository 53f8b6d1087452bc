import QtQuick

// A small coloured label, such as "NEW" or a grade's name.
GameItem {
    id: root

    property string slug
    property QtObject label: widget?.label ?? null
    property color tone: live.tinted ? live.tint : "#c2353c"

    implicitWidth: caption.implicitWidth + 28
    implicitHeight: 38

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: root.tone
        border.width: 2
        border.color: Qt.lighter(root.tone, 1.4)
    }
    GameText {
        id: caption

        anchors.centerIn: parent
        width: parent.width - 12
        slug: root.slug
        widget: root.label
        size: Theme.tiny
        bold: true
        centered: true
    }
}
