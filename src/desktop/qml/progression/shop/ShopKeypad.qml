import kit
import "../../inventory"

// How many of a product to buy.
GameWindow {
    slug: "Shop_HowMany"
    frameWidth: 1120

    GameRow {
        spacing: 28

        GameCard {
            Layout.fillHeight: true
            Layout.maximumWidth: 420

            GameTile { widget: panel.item; size: 150; count: null; Layout.alignment: Qt.AlignHCenter }
            GameText { widget: panel.t_Name; size: Theme.normal; bold: true; centered: true }
            GameText { widget: panel.t_Amount; size: Theme.large; bold: true; centered: true; tone: Theme.gold }
            GameSpacer { Layout.fillHeight: true }
            GameCost { image: panel.priceIcon; value: panel.price; Layout.fillWidth: true }
            GameRow {
                spacing: 12

                GameButton { widget: panel.close; slug: "Common_Cancel"; kind: "plain"; Layout.fillWidth: true }
                GameButton { widget: panel.buy; slug: "Shop_Buy"; Layout.fillWidth: true }
            }
        }
        CountKeypad { widget: panel.keypad }
    }
}
