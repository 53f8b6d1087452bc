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
    GameIconButton { widget: panel.contents; icon: "icon/magnifying-glass/gold"; size: 80; x: 8; y: 8 }
    GameBadge { widget: panel.eventTag; slug: "Shop_Event"; x: parent.width - width - 16; y: 100 }
    GameDot { widget: panel.alert }
    ShopLock { widget: panel.levelLock }
    ShopLock { widget: panel.guildLock }
}
