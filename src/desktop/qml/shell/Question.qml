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

    // A message only a little too long for one line widens the window, rather than leaving its last words on a
    // line of their own.
    readonly property real lineWidth: {
        const font = metrics.font; // measures again once the font is set
        const lines = text.content.split("\n").map(line => line.replace(/<[^>]*>/g, ""));
        return Math.max(...lines.map(line => metrics.advanceWidth(line)));
    }
    readonly property FontMetrics metrics: FontMetrics {
        font.family: Theme.font
        font.pixelSize: text.size
    }

    frameWidth: lineWidth <= 1240 ? Math.max(940, Math.ceil(lineWidth) + 80) : 940
    content: [
        GameImage {
            visible: root.icon !== ""
            picture: root.icon
            size: 150
            Layout.alignment: Qt.AlignHCenter
        },
        GameText {
            id: text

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
