import QtQuick
import QtQuick.Layouts
import kit

// A `game::PurchaseProduct`: a product sold for money, with its goods, its limit and its price.
GameListRow {
    id: root

    spacing: 18

    GameItem {
        implicitWidth: 120
        implicitHeight: 120

        Rectangle { anchors.fill: parent; radius: width / 2; color: "#30384f"; border.width: 2; border.color: Theme.line }
        GameImage { anchors.centerIn: parent; widget: root.widget.product_Icon; size: 96 }
        GameBadge {
            anchors.left: parent.left
            anchors.top: parent.top
            widget: root.widget.eventTag
            slug: "Paid_Event"
            tone: "#2f7d4f"
        }
    }
    GameColumn {
        spacing: 4

        GameRow {
            GameText { widget: root.widget.t_Name; bold: true }
            GameBadge { widget: root.widget.benefitTag; label: root.widget.benefitTag.t_Benefits }
        }
        GameRepeater {
            widget: root.widget.t_GiveItems

            GameText { widget: row; size: Theme.small; tone: Theme.muted }
        }
        GameText { widget: root.widget.t_Mileage; size: Theme.small; tone: Theme.gold }
        GameText { widget: root.widget.t_Limit; size: Theme.small; tone: Theme.info }
    }
    GameColumn {
        spacing: 4
        Layout.maximumWidth: 300
        Layout.preferredWidth: 300

        OldPrice { widget: root.widget.originalPrice.t_OriginalPrice; size: Theme.small; centered: true }
        // Until the store has given its price.
        GameButton { widget: root.widget.buy; slug: "Paid_NoPrice"; kind: "special"; Layout.fillWidth: true }
        GameButton { widget: root.widget.dropInfo; slug: "Paid_DropInfo"; kind: "plain"; Layout.fillWidth: true }
    }
    GameIconButton { widget: root.widget.contents; icon: "icon/magnifying-glass/gold"; size: Theme.touch }
}
