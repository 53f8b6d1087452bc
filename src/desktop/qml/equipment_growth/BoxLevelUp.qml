import kit
import "../inventory"

// `game::LevelUpBoxWindow`, over the character's side of the bag.
Item {
    component Options: GameColumn {
        property QtObject rows

        spacing: 6

        GameRepeater {
            widget: rows

            GameRow {
                widget: row

                GameImage { widget: row.icon; size: 34 }
                GameText { widget: row.t_Option; size: Theme.small }
            }
        }
    }

    Sheet {}
    GameColumn {
        anchors.fill: parent
        anchors.margins: Theme.padding

        GameRow {
            GameImage { picture: "icon/upgrade/gold"; size: 64 }
            GameTitle { slug: "BoxLevelUp_Title" }
            GameIconButton { widget: panel.close; size: Theme.touch; hue: "red"; icon: "icon/ui-close/white"; iconShare: 0.5 }
        }
        GameRow {
            spacing: Theme.gap
            Layout.fillHeight: true

            GameColumn {
                Layout.fillHeight: true
                Layout.preferredWidth: 560

                GameCard {
                    kind: "well"
                    Layout.fillHeight: true

                    GameColumn {
                        widget: panel.noItem
                        Layout.fillHeight: true

                        GameSpacer { Layout.fillHeight: true }
                        GameImage { picture: "icon/broadsword/slate"; size: 120; Layout.alignment: Qt.AlignHCenter }
                        GameNote { slug: "BoxLevelUp_Pick"; centered: true }
                        GameSpacer { Layout.fillHeight: true }
                    }
                    GameColumn {
                        widget: panel.target
                        Layout.fillHeight: true

                        GameRow {
                            ItemTile { widget: panel.target.tile; size: 110 }
                            GameColumn {
                                GameText { widget: panel.target.t_ItemName; bold: true }
                                GameRow {
                                    GameText { widget: panel.target.t_Prev_ItemLevel; Layout.fillWidth: false }
                                    GameImage { picture: "icon/ui-next/gold"; size: 30 }
                                    GameText { widget: panel.target.t_Next_ItemLevel; tone: Theme.good; bold: true; Layout.fillWidth: false }
                                    GameSpacer {}
                                }
                            }
                        }
                        GameRow {
                            GameText { slug: "BoxLevelUp_Exp"; tone: Theme.muted; Layout.fillWidth: false }
                            GameSpacer {}
                            GameText { widget: panel.target.t_TotalExp; tone: Theme.experience; bold: true; Layout.fillWidth: false }
                        }
                        GameBar { widget: panel.target.itemExpBar; label: panel.target.t_itemExp; tone: Theme.experience; implicitHeight: 40 }
                        GameRow {
                            Options { rows: panel.target.prevOptions; Layout.fillWidth: true }
                            GameImage { picture: "icon/ui-next/gold"; size: 30 }
                            Options { rows: panel.target.nextOptions; Layout.fillWidth: true }
                        }
                        GameSpacer { Layout.fillHeight: true }
                    }
                }
                GameRow {
                    widget: panel.box

                    GameTile { background: panel.box.background; image: panel.box.image; size: 96 }
                    GameColumn {
                        GameText { widget: panel.box.t_box_ItemName; bold: true }
                        GameRow {
                            GameText { slug: "BoxLevelUp_Owned"; tone: Theme.muted; Layout.fillWidth: false }
                            GameText { widget: panel.box.t_box_Count; tone: Theme.gold }
                        }
                    }
                }
            }
            GameColumn {
                Layout.fillHeight: true

                CountKeypad { widget: panel.keypad }
                GameSpacer { Layout.fillHeight: true }
                GameCost { icon: "icon/two-coins/gold"; value: panel.t_GoldCount }
                GameButton { widget: panel.use; slug: "BoxLevelUp_Use" }
            }
        }
    }
}
