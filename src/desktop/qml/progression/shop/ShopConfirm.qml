import kit

// The last question before a purchase.
GameWindow {
    slug: "Shop_ConfirmTitle"
    frameWidth: 760

    GameText { widget: panel.t_Descript; size: Theme.normal; wrap: true; centered: true }
    GameCost { image: panel.priceIcon; value: panel.price }
    GameRow {
        spacing: 16

        GameButton { widget: panel.cancel; slug: "Common_Cancel"; kind: "plain"; Layout.fillWidth: true }
        GameButton { widget: panel.ok; slug: "Common_Ok"; Layout.fillWidth: true }
    }
}
