import QtQuick
import kit
import "../inventory"

// The collection book: a category's grades on the left, the six steps of the chosen grade, and the slot's piece.
GameWindow {
    slug: "Collect_Title"
    frameWidth: 1800
    frameHeight: 960

    GameRow {
        spacing: 6

        GameRepeater {
            widget: panel.tabs.categories

            GameTab { widget: row; implicitWidth: 150 }
        }
        GameText { widget: panel.t_Count; size: Theme.small; tone: Theme.gold; horizontalAlignment: Text.AlignRight }
    }
    GameRow {
        spacing: 20
        Layout.fillHeight: true

        GameColumn {
            spacing: 6
            implicitWidth: 150
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignTop

            GameRepeater {
                widget: panel.grades

                GameListRow {
                    widget: row
                    implicitHeight: 86

                    GameText { widget: row.label; size: Theme.normal; bold: true; centered: true }
                }
            }
        }
        GameList {
            widget: panel.rows
            spacing: 8

            GameListRow {
                widget: row
                spacing: 16
                implicitHeight: 112

                GameColumn {
                    spacing: 4
                    Layout.fillWidth: false
                    Layout.minimumWidth: 250
                    Layout.maximumWidth: 250

                    GameText { widget: row.t_Title; size: Theme.small; bold: true }
                    GameText { widget: row.t_Ability; size: Theme.tiny }
                }
                GameRow {
                    spacing: 10

                    GameRepeater {
                        widget: row.slots

                        GameTile {
                            widget: row
                            size: 96

                            // Registrable once a lower copy has been reinforced.
                            GameImage {
                                widget: row.making
                                x: 6
                                y: parent.height - height - 6
                                picture: "icon/upgrade/blue"
                                size: 34
                            }
                        }
                    }
                    GameSpacer {}
                    GameBadge { widget: row.complete; slug: "Collect_Registered"; tone: Theme.good }
                }
            }
        }
        GameItem {
            implicitWidth: 560
            Layout.fillWidth: false
            Layout.fillHeight: true

            Sheet {}
            GameColumn {
                widget: panel.details
                anchors.fill: parent
                anchors.margins: 18
                spacing: 10

                ItemCard { widget: panel.details.card }
                GameRow {
                    spacing: 10

                    GameButton { widget: panel.details.noHave; slug: "Collect_NotHeld"; kind: "plain" }
                    GameButton { widget: panel.details.register; slug: "Collect_Register" }
                    GameButton { widget: panel.details.autoRegister; slug: "Collect_AutoRegister"; kind: "special" }
                    GameButton { widget: panel.details.complete; slug: "Collect_Registered"; kind: "confirm" }
                }
            }
            GameItem {
                widget: panel.noSelect
                anchors.fill: parent

                GameNote { anchors.centerIn: parent; width: parent.width - 60; slug: "Collect_NoSelect"; centered: true }
            }
        }
    }
}
