import QtQuick
import kit

// One side of a dialogue: who speaks, and the line. Its children go at the end of the name's row.
GameItem {
    id: root

    default property alias extras: heading.data
    property QtObject portrait: widget.portrait ?? null
    property color tone: Theme.gold
    readonly property bool holdsTexts: true

    anchors.horizontalCenter: parent.horizontalCenter
    y: parent.height - height - 36
    width: 1560
    height: 270

    GameSkin { anchors.margins: -16; skin: "window"; corner: 80 }
    GameRow {
        anchors.fill: parent
        anchors.margins: 34
        anchors.leftMargin: 40
        anchors.rightMargin: 56
        spacing: 30

        Item {
            visible: root.portrait !== null
            implicitWidth: 200
            implicitHeight: 200

            GamePlate { kind: "well" }
            GameImage { anchors.fill: parent; anchors.margins: 8; widget: root.portrait }
        }
        GameColumn {
            spacing: 6
            Layout.fillHeight: true

            GameRow {
                id: heading

                GameText {
                    widget: root.widget.name
                    size: Theme.large
                    tone: root.tone
                    bold: true
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                }
                GameText { widget: root.widget.job; size: Theme.small; tone: Theme.muted }
            }
            GameText {
                widget: root.widget.script
                size: 34
                wrap: true
                verticalAlignment: Text.AlignTop
                Layout.fillHeight: true
                Layout.rightMargin: 40
            }
        }
    }
}
