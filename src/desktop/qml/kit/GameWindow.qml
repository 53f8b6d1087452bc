import QtQuick

// A framed window in the middle of a dimmed screen. Its children stack in a column. The panel's children
// `background` and `popup`, if it has them, drive the backdrop and the frame.
Item {
    id: root

    default property alias content: column.data
    property string slug
    property QtObject title
    property QtObject close: panel.close ?? null
    property QtObject background: panel.background ?? null
    property QtObject popup: panel.popup ?? null
    property real frameWidth: 900
    property real frameHeight: column.implicitHeight + body.anchors.topMargin + body.anchors.bottomMargin
    // Moves the frame sideways from the middle.
    property real frameShift: 0
    property bool dimmed: true
    property alias spacing: column.spacing
    // For items placed freely instead of in the column: `parent: window.body`.
    readonly property alias body: body
    readonly property bool titled: slug !== "" || title !== null

    anchors.fill: parent

    GameTap {
        anchors.fill: parent
        widget: root.background
        visible: root.dimmed && live.shown
        feedback: false

        Rectangle {
            anchors.fill: parent
            color: Theme.backdrop
        }
    }
    GameItem {
        widget: root.popup
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: root.frameShift
        anchors.verticalCenterOffset: root.titled ? 16 : 0
        width: root.frameWidth
        height: Math.min(root.frameHeight, Theme.height - 120)

        Blocker {
        }
        GameSkin {
            anchors.margins: -16
            skin: "window"
            corner: 80
        }
        Item {
            id: body

            readonly property bool holdsTexts: true

            anchors.fill: parent
            anchors.margins: 36
            anchors.topMargin: root.titled ? 68 : 44

            Stack {
                id: column
            }
        }
        BorderImage {
            visible: root.titled
            anchors.horizontalCenter: parent.horizontalCenter
            y: -42
            width: Math.min(Math.max(440, heading.implicitWidth + 220), parent.width - 120)
            source: Theme.url("skin/title")
            border.left: 90
            border.right: 90

            GameTitle {
                id: heading

                anchors.fill: parent
                anchors.leftMargin: 80
                anchors.rightMargin: 80
                anchors.bottomMargin: 8
                widget: root.title
                slug: root.slug
                size: 40
                tone: "#fff0c2"
                centered: true
            }
        }
        GameIconButton {
            visible: root.close !== null && live.shown
            x: parent.width - 56
            y: -26
            widget: root.close
            size: Theme.touch
            hue: "red"
            icon: "icon/ui-close/white"
            iconShare: 0.5
        }
    }
}
