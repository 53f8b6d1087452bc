import QtQuick
import kit

// A `game::BasicProduct`: a product for a currency or a token.
GamePlate {
    id: card

    anchors.fill: parent

    GameColumn {
        anchors.fill: parent
        anchors.margins: 18
        spacing: 8

        GameTile { widget: panel.item; size: 130; Layout.alignment: Qt.AlignHCenter }
        GameText { widget: panel.t_Name; size: Theme.normal; bold: true; centered: true }
        GameRepeater {
            widget: panel.lines

            GameText { widget: row; size: Theme.small; tone: Theme.muted; centered: true }
        }
        GameSpacer { Layout.fillHeight: true }
        GameText { widget: panel.t_Limit; size: Theme.small; tone: Theme.info; centered: true }
        ShopPrice { widget: panel.buy; icon: panel.priceIcon; price: panel.price }
    }
    GameBadge { widget: panel.eventTag; slug: "Shop_Event"; x: 12; y: 12 }
    GameDot { widget: panel.alert }
    ShopLock { widget: panel.levelLock }
    ShopLock { widget: panel.guildLock }
}
