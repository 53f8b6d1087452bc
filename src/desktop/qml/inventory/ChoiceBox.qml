import kit

GameWindow {
    readonly property bool counting: Ui.show(panel.amount).shown

    title: panel.title
    frameWidth: counting ? 1400 : 860
    frameHeight: 780

    GameRow {
        spacing: 32
        Layout.fillHeight: true

        GameColumn {
            Layout.fillHeight: true

            GameNote { slug: "Choice_Hint"; centered: true }
            GameGrid {
                widget: panel.materials
                columns: 2
                cellHeight: 112

                GameListRow {
                    widget: row

                    GameTile { background: row.background; image: row.image; size: 92 }
                    GameText { widget: row.t_ItemName; size: 28; bold: true }
                }
            }
        }
        GameColumn {
            widget: panel.amount
            Layout.minimumWidth: 508
            Layout.maximumWidth: 508

            CountKeypad { widget: panel.amount.keypad }
            GameButton { widget: panel.amount.ok; slug: "Choice_Take"; Layout.fillWidth: true }
        }
    }
}
