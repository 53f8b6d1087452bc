import QtQuick
import QtQuick.Layouts

// A section with an optional heading. Its children stack in a column, from the top.
GamePanel {
    id: root

    default property alias content: column.data
    property string slug
    property QtObject title
    property string icon
    property alias kind: plate.kind
    property alias highlighted: plate.highlighted
    property alias spacing: column.spacing
    property int padding: Theme.padding
    readonly property bool holdsTexts: true

    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding
    Layout.fillWidth: true

    GamePlate {
        id: plate
    }
    Stack {
        id: column

        margin: root.padding
        spacing: 12

        GameRow {
            visible: root.slug !== "" || root.title !== null
            spacing: 10

            GameImage {
                visible: root.icon !== ""
                picture: root.icon
                size: 44
            }
            GameTitle {
                widget: root.title
                slug: root.slug
                size: Theme.normal
                Layout.maximumWidth: Math.ceil(implicitWidth)
            }
            Rectangle {
                color: Theme.hudTrim
                implicitHeight: 2
                Layout.fillWidth: true
                Layout.leftMargin: 6
            }
        }
    }
}
