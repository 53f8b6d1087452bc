import QtQuick
import QtQuick.Layouts

// An amount beside its currency's icon, on a pill: a price, or a balance. Tappable when its widget is a button.
GameTap {
    id: root

    property string icon
    property QtObject image: widget?.image ?? null
    property string slug
    property QtObject value: widget?.value ?? null
    property alias kind: plate.kind

    implicitWidth: Math.max(190, line.implicitWidth + 30)
    implicitHeight: 56
    Layout.alignment: Qt.AlignCenter

    GamePlate {
        id: plate

        kind: "well"
        radius: height / 2
    }
    GameRow {
        id: line

        anchors.fill: parent
        anchors.leftMargin: root.slug ? 22 : 8
        anchors.rightMargin: 22
        spacing: 10

        GameText {
            visible: root.slug !== ""
            slug: root.slug
            size: Theme.small
            tone: Theme.muted
            Layout.fillWidth: false
        }
        GameImage {
            widget: root.image
            picture: root.icon
            size: root.height - 10
        }
        GameText {
            widget: root.value
            size: 28
            bold: true
            horizontalAlignment: Text.AlignRight
        }
    }
}
