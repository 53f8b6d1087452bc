import kit

// The material exchange: grade tabs, what to give, and what to get for it.
GameItem {
    anchors.fill: parent

    // Only the materials that are shown take a cell, so the one chosen to give leaves no hole among those to get.
    component MaterialGrid: GameScroll {
        id: grid

        property QtObject list

        Grid {
            columns: Math.max(1, Math.floor((grid.width + spacing) / (160 + spacing)))
            spacing: 10

            GameRepeater {
                widget: grid.list

                Loader {
                    id: cell

                    readonly property QtObject entry: row

                    visible: active
                    active: Ui.show(entry).shown
                    sourceComponent: CraftEntry { widget: cell.entry }
                }
            }
        }
    }

    GameColumn {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        GameRow {
            spacing: 16

            GameTabs {
                GameRepeater {
                    widget: panel.grades

                    GameTab { widget: row; implicitWidth: 130 }
                }
            }
        }
        GameNote { slug: "Craft_ExchangeNote"; size: Theme.small }
        GameRow {
            spacing: 24
            Layout.fillHeight: true

            GameCard {
                slug: "Craft_Give"
                kind: "well"
                Layout.fillHeight: true
                Layout.preferredWidth: 1

                MaterialGrid { list: panel.give }
            }
            GameCard {
                slug: "Craft_Get"
                kind: "well"
                Layout.fillHeight: true
                Layout.preferredWidth: 1

                GameNote { visible: !Ui.show(panel.getPanel).shown; slug: "Craft_ExchangePickFirst"; centered: true; Layout.fillWidth: true; Layout.fillHeight: true }
                MaterialGrid { widget: panel.getPanel; list: panel.getPanel.get }
            }
        }
    }
}
