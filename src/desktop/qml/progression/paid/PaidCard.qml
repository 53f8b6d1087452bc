import QtQuick
import kit

// A `game::PurchaseProduct` in a cell of the shop: a product sold for money.
GamePlate {
    // Beside the buy button, for a card that adds a button of its own.
    property alias buyRow: buyRow

    anchors.fill: parent

    GameColumn {
        anchors.fill: parent
        anchors.margins: 14
        spacing: 0

        GameItem {
            implicitWidth: 84
            implicitHeight: 84
            Layout.alignment: Qt.AlignHCenter

            Rectangle { anchors.fill: parent; radius: width / 2; color: "#30384f"; border.width: 2; border.color: Theme.line }
            GameImage { anchors.centerIn: parent; widget: panel.product_Icon; size: 68 }
        }
        GameText { widget: panel.t_Name; size: Theme.normal; bold: true; centered: true }
        GameRepeater {
            widget: panel.t_GiveItems

            GameText { widget: row; size: Theme.tiny; tone: Theme.muted; centered: true }
        }
        GameText { widget: panel.t_Mileage; size: Theme.tiny; tone: Theme.gold; centered: true }
        GameSpacer { Layout.fillHeight: true }
        GameRow {
            spacing: 8

            GameText { widget: panel.t_Limit; size: Theme.tiny; tone: Theme.info }
            OldPrice { widget: panel.originalPrice.t_OriginalPrice; size: Theme.tiny; horizontalAlignment: Text.AlignRight }
        }
        GameRow {
            id: buyRow

            spacing: 8
            Layout.fillWidth: true

            // Until the store has given its price.
            GameButton { widget: panel.buy; slug: "Paid_NoPrice"; kind: "special"; Layout.fillWidth: true }
        }
    }
    GameIconButton { widget: panel.contents; icon: "icon/magnifying-glass/gold"; size: 80; x: 8; y: 8 }
    GameBadge { id: benefit; widget: panel.benefitTag; label: panel.benefitTag.t_Benefits; x: parent.width - width - 12; y: 12 }
    // Beside the picture, under the benefit when there is one, clear of the name.
    GameBadge {
        widget: panel.eventTag
        slug: "Paid_Event"
        tone: "#2f7d4f"
        x: parent.width - width - 12
        y: benefit.visible ? benefit.y + benefit.height + 6 : 12
    }
    GameIconButton {
        x: parent.width - width - 12
        y: 24
        widget: panel.dropInfo
        size: Theme.touch
        hue: "blue"
        icon: "icon/perspective-dice-six/white"
        iconShare: 0.5
    }
}
