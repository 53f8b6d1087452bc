import QtQuick
import kit

// The band and the block of text of a panel that snaps open and shut. Its children stack in the block.
Item {
    default property alias content: texts.data
    property alias skin: band.skin

    anchors.horizontalCenter: parent.horizontalCenter
    width: 1400
    height: texts.implicitHeight + 40

    GameItem {
        anchors.fill: parent
        widget: panel.boader

        GameSkin {
            id: band

            skin: "band/navy"
            corner: 4
        }
    }
    GameItem {
        anchors.fill: parent
        widget: panel.textsTransform

        GameColumn {
            id: texts

            anchors.centerIn: parent
            width: parent.width * 0.76
            spacing: 0
        }
    }
}
