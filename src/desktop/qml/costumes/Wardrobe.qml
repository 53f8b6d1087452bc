import kit

GameScreen {
    slug: "Costume_Title"
    opaque: true
    bar: [
        GameCost { widget: panel.eventGoods },
        GameCost { widget: panel.diamonds }
    ]

    component Action: GameButton {
        implicitHeight: 96
        size: Theme.large
        Layout.fillWidth: true
    }

    GameRow {
        anchors.fill: parent
        spacing: 28

        GameColumn {
            Layout.fillHeight: true

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                GameImage { anchors.centerIn: parent; picture: "skin/glow/navy"; size: parent.height * 1.2 }
                GameViewport { anchors.fill: parent; widget: panel.view }
                GameBadge { widget: panel.limitedEditionBanner; slug: "Costume_HarvestMoon"; tone: "#b8487a" }
                GameBadge { widget: panel.halloweenLEBanner; slug: "Costume_Halloween"; tone: "#c8641c" }
            }
            GameCard {
                GameRow {
                    spacing: 32

                    GameColumn {
                        spacing: 4

                        GameTitle { widget: panel.t_Name; size: Theme.title }
                        GameStat { image: panel.abilityIcon; label: panel.t_AbilityName; value: panel.t_AbilityValue; tone: Theme.good }
                        GameNote { slug: "Costume_Note"; size: Theme.tiny }
                    }
                    GameColumn {
                        spacing: 8
                        Layout.minimumWidth: 320
                        Layout.maximumWidth: 320

                        GameCost { widget: panel.eventCost; implicitHeight: 48 }
                        Action { widget: panel.equip; slug: "Costume_Equip"; kind: "confirm" }
                        Action { widget: panel.unEquip; slug: "Costume_UnEquip"; kind: "plain" }
                        Action { widget: panel.diaBuy; icon: "icon/cut-diamond/ice" }
                        Action { widget: panel.krwBuy; kind: "special" }
                        Action { widget: panel.saleEnded; slug: "Costume_SaleEnded"; implicitHeight: 84 }
                    }
                }
            }
        }
        GameCard {
            kind: "well"
            Layout.fillHeight: true
            Layout.minimumWidth: 880
            Layout.maximumWidth: 880

            GameGrid {
                widget: panel.list
                columns: 5
                cellHeight: 200

                GameTap {
                    widget: row

                    GameTile {
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: 150
                        background: row.background
                        image: row.image
                        mark: row.mark
                    }
                    GameBadge { x: 8; y: 6; widget: row.equipMark; slug: "Costume_Worn"; tone: "#2f8a3c" }
                    GameText { y: 152; width: parent.width; widget: row.t_Name; size: Theme.tiny; bold: true; centered: true }
                }
            }
        }
    }
}
