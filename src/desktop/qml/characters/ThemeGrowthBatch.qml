import kit

GameWindow {
    slug: "FOG_BatchTitle"
    frameWidth: 1100

    GameNote { slug: "FOG_BatchHint"; centered: true }
    GameCard {
        GridLayout {
            columns: 3

            GameRepeater {
                widget: panel.checkBoxes

                GameToggle { widget: row; box: true; Layout.preferredWidth: 300 }
            }
        }
    }
    GameButton { widget: panel.save; slug: "FOG_BatchSave"; Layout.alignment: Qt.AlignHCenter }
}
