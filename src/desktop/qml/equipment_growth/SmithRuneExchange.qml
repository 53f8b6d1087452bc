import kit

// The rune exchange tab: the runes held, and, once one is chosen, the runes of its grade to get for it.
GameColumn {
    anchors.fill: parent
    spacing: Theme.gap

    // A rune with what it does, so that the rune to get is chosen by its effect.
    component RuneCell: GameListRow {
        id: rune

        spacing: 12
        implicitHeight: 108

        GameTile { widget: rune.widget; size: 84 }
        GameColumn {
            Layout.fillWidth: true
            spacing: 2

            GameText { widget: rune.widget.t_Name; size: Theme.tiny; bold: true; mayElide: true }
            GameText { widget: rune.widget.t_Descript; size: Theme.tiny; tone: Theme.muted; wrap: true; Layout.preferredHeight: 56 }
        }
    }

    // Only the runes that are shown take a place, two to a row.
    component RuneGrid: GameScroll {
        id: grid

        property QtObject list
        readonly property real cellWidth: Math.floor((grid.width - 8) / 2)

        Grid {
            columns: 2
            spacing: 8

            GameRepeater {
                widget: grid.list

                Loader {
                    id: cell

                    readonly property QtObject entry: row

                    width: grid.cellWidth
                    visible: active
                    active: Ui.show(entry).shown
                    sourceComponent: RuneCell { widget: cell.entry }
                }
            }
        }
    }

    GameNote { slug: "Rune_ExchangeNote"; size: Theme.small }
    GameCard {
        slug: "Rune_Give"
        kind: "well"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 1

        RuneGrid { list: panel.have }
    }
    GameCard {
        slug: "Rune_Get"
        kind: "well"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 1

        GameNote { visible: !Ui.show(panel.targetPanel).shown; slug: "Rune_PickFirst"; centered: true }
        RuneGrid { widget: panel.targetPanel; list: panel.targetPanel.targets }
    }
}
