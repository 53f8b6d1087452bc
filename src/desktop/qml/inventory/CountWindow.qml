import kit

// A `game::CountPopup`: the item on the left, the keypad on the right.
GameWindow {
    id: root

    property string okSlug

    frameWidth: 1120

    GameRow {
        spacing: 28

        GameColumn {
            Layout.fillHeight: true
            Layout.maximumWidth: 420

            GameCard {
                Layout.fillHeight: true

                GameTile { background: panel.itemBackground; image: panel.item_icon; size: 170; Layout.alignment: Qt.AlignHCenter }
                GameText { widget: panel.t_ItemName; bold: true; centered: true }
                GameStat { slug: "Misc_Held"; value: panel.t_Count }
                GameStat {
                    visible: Ui.show(panel.t_SellGoldCount).shown
                    icon: "icon/two-coins/gold"
                    slug: "Misc_SalePrice"
                    value: panel.t_SellGoldCount
                    tone: Theme.gold
                }
            }
            GameButton { widget: panel.ok; slug: root.okSlug; Layout.fillWidth: true }
        }
        CountKeypad { widget: panel.keypad }
    }
}
