import QtQuick
import QtQuick.Layouts
import kit

// A small window with a message over a row of buttons, which are its children.
GameWindow {
    id: root

    property QtObject message
    property string messageSlug
    property string icon
    default property alias buttons: row.data

    frameWidth: 940
    content: [
        GameImage {
            visible: root.icon !== ""
            picture: root.icon
            size: 150
            Layout.alignment: Qt.AlignHCenter
        },
        GameText {
            widget: root.message
            slug: root.messageSlug
            size: 34
            wrap: true
            centered: true
            Layout.minimumHeight: root.icon ? 100 : 190
        },
        GameRow {
            id: row

            spacing: 32
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignHCenter
        }
    ]
}
