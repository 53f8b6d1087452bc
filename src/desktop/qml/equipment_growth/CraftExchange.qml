import kit

// The material exchange: grade tabs, what to give, and what to get for it.
GameItem {
    anchors.fill: parent

    component Material: GameTap {
        id: material

        implicitWidth: 160
        implicitHeight: 206

        GameTile {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 150
            background: material.widget.background
            image: material.widget.image
            count: material.widget.count
            mark: material.widget.mark
        }
        GameText { y: 154; width: parent.width; height: 48; widget: material.widget.t_ItemName; size: Theme.tiny; bold: true; centered: true; wrap: true }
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

                GameGrid {
                    widget: panel.give
                    cellWidth: 160
                    cellHeight: 206

                    Material { widget: row }
                }
            }
            GameCard {
                slug: "Craft_Get"
                kind: "well"
                Layout.fillHeight: true
                Layout.preferredWidth: 1

                GameGrid {
                    widget: panel.getPanel.get
                    visible: Ui.show(panel.getPanel).shown
                    cellWidth: 160
                    cellHeight: 206

                    Material { widget: row }
                }
            }
        }
    }
}
