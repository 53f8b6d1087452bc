import kit

// The rune exchange tab: the runes held, and, once one is chosen, the runes of its grade to get for it.
GameColumn {
    anchors.fill: parent
    spacing: Theme.gap

    component RuneCell: GameTap {
        id: rune

        implicitWidth: 132
        implicitHeight: 136

        GameTile {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 100
            background: rune.widget.background
            image: rune.widget.image
            count: rune.widget.count
            mark: rune.widget.mark
        }
        GameText { y: 104; width: parent.width; height: 30; widget: rune.widget.t_Name; size: Theme.tiny; bold: true; centered: true; mayElide: true }
    }

    // Only the runes that are shown take a place.
    component RuneGrid: GameScroll {
        id: grid

        property QtObject list

        Grid {
            columns: Math.max(1, Math.floor((grid.width + 8) / 140))
            spacing: 8

            GameRepeater {
                widget: grid.list

                Loader {
                    id: cell

                    readonly property QtObject entry: row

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

        GameNote { widget: panel.noRunes; slug: "Rune_None"; centered: true }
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
