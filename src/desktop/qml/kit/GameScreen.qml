import QtQuick
import QtQuick.Layouts

// A whole-screen page under a top bar with a back button and a title. Its children are placed freely in the area
// below the bar. It is clear, so that a 3D stage can show through, unless `opaque` is set.
GameItem {
    id: root

    default property alias content: body.data
    property string slug
    property QtObject title
    property QtObject close: panel.close ?? null
    property bool opaque: false
    // Items at the right end of the bar, such as currencies.
    property alias bar: extras.data

    anchors.fill: parent
    widget: panel.popup ?? null

    Rectangle {
        anchors.fill: parent
        visible: root.opaque
        gradient: Gradient {
            GradientStop { position: 0; color: "#272b48" }
            GradientStop { position: 1; color: "#10111d" }
        }
    }
    Rectangle {
        id: top

        width: parent.width
        height: 104
        color: "#e010121f"

        Rectangle {
            anchors.top: parent.bottom
            width: parent.width
            height: 3
            color: Theme.trim
        }
        GameRow {
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            spacing: 22

            GameIconButton {
                visible: root.close !== null && live.shown
                widget: root.close
                size: 84
                icon: "icon/ui-back/gold"
            }
            GameTitle {
                widget: root.title
                slug: root.slug
                size: Theme.title
            }
            GameRow {
                id: extras

                Layout.fillWidth: false
            }
        }
    }
    Item {
        id: body

        anchors.fill: parent
        anchors.margins: 28
        anchors.topMargin: top.height + 28
    }
}
