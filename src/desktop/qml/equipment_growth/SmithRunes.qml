import kit
import "../inventory"

// The rune tab: the cells of the worked piece, and the runes held, each with its button to set one.
GameColumn {
    anchors.fill: parent
    spacing: Theme.gap

    component RuneRow: GameListRow {
        id: entry

        spacing: 16

        GameTile { widget: entry.widget; size: 96 }
        GameColumn {
            Layout.fillWidth: true
            spacing: 2

            GameText { widget: entry.widget.t_Name; bold: true }
            GameText { widget: entry.widget.t_Descript; size: Theme.tiny; tone: Theme.muted; wrap: true }
        }
        GameIconButton { widget: entry.widget.insert; size: Theme.touch; hue: "green"; iconShare: 0.5 }
    }

    SmithHeader {}
    GameCard {
        slug: "Rune_Slots"
        kind: "well"
        Layout.fillWidth: true

        GameRow {
            spacing: 20
            Layout.alignment: Qt.AlignHCenter

            GameRepeater {
                widget: panel.slots

                GameTile { widget: row; size: 100 }
            }
        }
        GameNote { slug: "Rune_SlotNote"; size: Theme.tiny }
    }
    GameCard {
        slug: "Rune_Held"
        kind: "well"
        Layout.fillWidth: true
        Layout.fillHeight: true

        GameNote { widget: panel.noRunes; slug: "Rune_None"; centered: true }
        GameScroll {
            spacing: 8

            // A rune that is not held gives up its place.
            GameRepeater {
                widget: panel.runes

                RuneRow { widget: row }
            }
        }
    }
}
