import kit
import "../inventory"

// How many runes to exchange, one for one.
GameWindow {
    slug: "Rune_ExchangeTitle"
    frameWidth: 1120

    component Preview: GameColumn {
        id: preview

        spacing: 4

        GameTile { widget: preview.widget; size: 150; Layout.alignment: Qt.AlignHCenter }
        GameText { widget: preview.widget.t_Name; size: Theme.small; bold: true; centered: true; wrap: true; Layout.preferredWidth: 180 }
        GameText { widget: preview.widget.t_Count; size: Theme.normal; bold: true; centered: true; tone: Theme.gold }
    }

    GameRow {
        spacing: 28

        GameColumn {
            Layout.fillHeight: true
            Layout.maximumWidth: 440
            spacing: 16

            GameCard {
                Layout.fillHeight: true

                GameRow {
                    spacing: 12

                    Preview { widget: panel.given }
                    GameImage { picture: "icon/ui-right/gold"; size: 56; Layout.alignment: Qt.AlignVCenter }
                    Preview { widget: panel.gained }
                }
            }
            GameButton { widget: panel.exchange; slug: "Rune_ExchangeButton"; Layout.fillWidth: true }
        }
        CountKeypad { widget: panel.keypad }
    }
}
