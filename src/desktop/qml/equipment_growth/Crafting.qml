import kit

// The crafting window: main tabs in the bar, the page's sub-tabs and entries on the left, the chosen recipe on
// the right. The exchange page has a layout of its own.
GameScreen {
    id: screen

    slug: "Craft_Title"
    opaque: true
    bar: [
        GameTabs {
            Layout.alignment: Qt.AlignVCenter

            GameTab { widget: Ui.row(panel.tabs, 0); slug: "Craft_Materials"; icon: "icon/ore/steel"; implicitWidth: 190 }
            GameTab { widget: Ui.row(panel.tabs, 1); slug: "Craft_Equipment"; icon: "icon/broadsword/steel"; implicitWidth: 190 }
            GameTab { widget: Ui.row(panel.tabs, 2); slug: "Craft_Other"; icon: "icon/swap-bag/wood"; implicitWidth: 190 }
            GameTab { widget: Ui.row(panel.tabs, 3); slug: "Craft_Runes"; icon: "icon/rune-stone/ice"; implicitWidth: 190 }
            GameTab { widget: Ui.row(panel.tabs, 4); slug: "Craft_Exchange"; icon: "icon/trade/gold"; implicitWidth: 230 }
        },
        GameCost { widget: panel.gold; implicitWidth: 290 }
    ]

    GameHost { anchors.fill: parent; widget: panel }

    GameRow {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 24
        visible: !Ui.show(panel.exchange).shown

        // The recipe viewer, in the place of the lists.
        GameCard {
            widget: panel.viewer
            slug: "Craft_ViewerTitle"
            Layout.fillHeight: true

            GameRow {
                spacing: 24
                Layout.fillHeight: true

                GameRepeater {
                    widget: panel.viewer.target

                    CraftEntry { widget: row; Layout.alignment: Qt.AlignTop }
                }
                GameImage { picture: "icon/ui-left/gold"; size: 56; Layout.alignment: Qt.AlignTop; Layout.topMargin: 75 }
                // A recipe of many craftable materials wraps them onto more rows.
                GameCard {
                    slug: "Craft_ViewerMaterials"
                    kind: "well"
                    Layout.fillHeight: true

                    GameGrid {
                        widget: panel.viewer.materials
                        cellWidth: 160
                        cellHeight: 212
                        emptySlug: "Craft_ViewerNone"

                        CraftEntry { widget: row }
                    }
                }
            }
            GameRow {
                spacing: 16

                GameButton { widget: panel.viewer.previous; slug: "Craft_Previous"; icon: "icon/ui-left/white"; kind: "secondary"; Layout.fillWidth: true }
                GameButton { widget: panel.viewer.next; slug: "Craft_Next"; icon: "icon/ui-right/white"; kind: "secondary"; Layout.fillWidth: true }
                GameButton { widget: panel.viewer.close; slug: "Craft_Close"; kind: "plain"; Layout.fillWidth: true }
            }
        }

        // The page of the chosen main category.
        GameCard {
            kind: "well"
            visible: !Ui.show(panel.viewer).shown
            Layout.fillHeight: true

            GameRepeater {
                widget: panel.pages

                GameColumn {
                    id: page

                    property QtObject pageWidget: row

                    widget: row
                    spacing: 14
                    Layout.fillHeight: true

                    GridLayout {
                        columns: 7
                        columnSpacing: 8
                        rowSpacing: 8
                        Layout.fillWidth: true

                        GameRepeater {
                            widget: page.pageWidget.subTabs

                            GameTab { widget: row; implicitWidth: 140; Layout.fillWidth: true }
                        }
                    }
                    GameRepeater {
                        widget: page.pageWidget.lists

                        GameGrid {
                            widget: row
                            cellWidth: 160
                            cellHeight: 212
                            Layout.fillHeight: true

                            CraftEntry { widget: row }
                        }
                    }
                }
            }
        }

        // The chosen recipe.
        GameCard {
            Layout.fillHeight: true
            Layout.minimumWidth: 760
            Layout.maximumWidth: 760

            GameNote { visible: !Ui.show(panel.details).shown; slug: "Craft_Choose"; Layout.fillHeight: true }
            GameColumn {
                widget: panel.details
                spacing: 12
                Layout.fillHeight: true

                GameRow {
                    spacing: 20

                    GameTile { widget: panel.details.icon; size: 150 }
                    GameColumn {
                        spacing: 4

                        GameTitle { widget: panel.details.t_ItemName; size: Theme.large }
                        GameText { widget: panel.details.t_Grade; size: Theme.small; bold: true }
                        GameStat { widget: panel.details.stock; slug: "Craft_Stock"; value: panel.details.stock.t_Count }
                    }
                }
                GameNote { widget: panel.details.t_Descript; size: Theme.small; Layout.maximumHeight: 90 }
                GameDivider {}
                GameText { slug: "Craft_Needs"; size: Theme.small; tone: Theme.muted }
                GridLayout {
                    columns: 2
                    columnSpacing: 12
                    rowSpacing: 8
                    Layout.fillWidth: true

                    GameRepeater {
                        widget: panel.details.materials

                        GameListRow {
                            widget: row
                            implicitHeight: 84
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1

                            GameTile { widget: row.slot; size: 76; count: null }
                            GameColumn {
                                spacing: 0

                                GameText { widget: row.t_ItemName; size: Theme.tiny; bold: true }
                                GameText { widget: row.t_ItemCount; size: Theme.small; bold: true }
                            }
                        }
                    }
                }
                GameSpacer { Layout.fillHeight: true }
                GameRow {
                    spacing: 24

                    GameStat { slug: "Craft_Crafts"; value: panel.details.t_MakingCount }
                    GameStat { visible: Ui.show(panel.details.t_RealMakingCount).shown; slug: "Craft_Gains"; value: panel.details.t_RealMakingCount }
                    GameStat { icon: "icon/two-coins/gold"; slug: "Craft_Cost"; value: panel.details.t_Gold_Cost; tone: Theme.gold }
                }
                GameSlider { widget: panel.details.slider }
                GameRow {
                    spacing: 8

                    GameButton { widget: panel.details.minusTen; kind: "secondary"; implicitWidth: 100 }
                    GameButton { widget: panel.details.minusOne; kind: "secondary"; implicitWidth: 90 }
                    GameSpacer { Layout.fillWidth: true }
                    GameButton { widget: panel.details.plusOne; kind: "secondary"; implicitWidth: 90 }
                    GameButton { widget: panel.details.plusTen; kind: "secondary"; implicitWidth: 100 }
                    GameButton { widget: panel.details.max; slug: "Craft_Max"; kind: "secondary"; implicitWidth: 120 }
                }
                GameRow {
                    spacing: 12

                    GameButton { widget: panel.details.view; slug: "Craft_View"; kind: "plain"; Layout.fillWidth: true }
                    GameButton { widget: panel.details.autoCraft; slug: "Craft_Auto"; kind: "special"; Layout.fillWidth: true }
                    GameButton { widget: panel.details.craft; slug: "Craft_Craft"; kind: "primary"; Layout.fillWidth: true }
                }
            }
        }
    }
}
