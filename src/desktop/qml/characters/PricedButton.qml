import kit

// A button with its caption over a price: a text widget, or the fixed `priceText`.
GameTap {
    id: root

    property string slug
    property string currency
    property QtObject price
    property string priceText
    property string hue: "blue"

    implicitWidth: 260
    implicitHeight: 116

    GameSkin { skin: "button/" + root.hue; corner: 24 }
    GameText { x: 12; y: 8; width: parent.width - 24; slug: root.slug; size: 28; tone: "white"; bold: true; centered: true }
    Item {
        x: 18
        y: 54
        width: parent.width - 36
        height: 44

        GamePlate { kind: "well"; radius: height / 2; border.width: 0 }
        GameRow {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 16)
            spacing: 8

            GameImage { picture: root.currency; size: 36 }
            GameText { widget: root.price; content: live.text || root.priceText; size: Theme.small; bold: true }
        }
    }
}
