import kit

// A buy button that shows its price: the icon and amount widgets beside it.
GameTap {
    id: root

    property QtObject icon
    property QtObject price

    implicitHeight: 84
    Layout.fillWidth: true

    GameSkin { skin: "button/green"; corner: 24 }
    GameRow {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 24)
        spacing: 10

        GameImage { widget: root.icon; size: 48 }
        GameText { widget: root.price; size: Theme.normal; bold: true; tone: "white"; outlined: true }
    }
}
