import kit
import "../inventory"

GameScreen {
    readonly property QtObject chosen: panel.beCharacter

    slug: "Combat_Companion"
    opaque: true

    // `parts` are the numbers of the equipment's slots.
    component Worn: Column {
        property var parts

        anchors.verticalCenter: parent.verticalCenter
        spacing: 14

        Repeater {
            model: parent.parts

            ItemTile {
                id: slot

                widget: Ui.row(panel.beCharacter.equipment, modelData)
                size: 128

                GameImage { anchors.centerIn: parent; widget: slot.widget.slot_Icon; size: slot.width * 0.56; opacity: 0.5 }
            }
        }
    }

    GameRow {
        anchors.fill: parent
        spacing: 28

        GameColumn {
            Layout.fillWidth: false
            Layout.preferredWidth: 620
            Layout.alignment: Qt.AlignTop

            GameRepeater {
                widget: panel.slots

                GameListRow {
                    widget: row
                    implicitHeight: 116
                    kind: Ui.show(row.plus).shown ? "well" : "card"

                    GameRow {
                        widget: row.information
                        Layout.fillWidth: true
                        spacing: 20

                        GameImage {
                            picture: "skin/round/navy"
                            size: 88

                            GameImage { anchors.centerIn: parent; widget: row.information.image; size: 54 }
                        }
                        GameColumn {
                            Layout.fillWidth: true
                            spacing: 0

                            GameText { widget: row.information.t_Nickname; bold: true }
                            GameRow {
                                GameText { widget: row.information.t_Class; size: Theme.small; tone: Theme.gold; Layout.fillWidth: false }
                                GameText { widget: row.information.t_Level; size: Theme.small }
                            }
                        }
                    }
                    GameBadge { widget: row.participation; slug: "Combat_Joined"; tone: Theme.progress }
                    GameItem {
                        widget: row.plus
                        Layout.fillWidth: true

                        GameImage { anchors.centerIn: parent; picture: "icon/ui-plus/slate"; size: 44; opacity: 0.6 }
                    }
                }
            }
            GameNote { slug: "Combat_CompanionAbout" }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            GamePlate { kind: "well" }
            GameText {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 110
                width: parent.width - 120
                widget: panel.notCharacter
                tone: Theme.muted
                wrap: true
                centered: true

                GameImage { anchors.horizontalCenter: parent.horizontalCenter; y: -260; picture: "icon/backup/slate"; size: 220 }
            }
            GameItem {
                anchors.fill: parent
                widget: chosen

                GameImage { anchors.centerIn: parent; picture: "skin/glow/teal"; size: 860; opacity: 0.35 }
                GameViewport { anchors.centerIn: parent; width: 720; height: 720; widget: chosen.view }
                Worn { x: 28; parts: [2, 3, 4, 0, 5, 6] }
                Worn { x: parent.width - width - 28; parts: [7, 1, 8, 9, 10, 11] }
                GameCost {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 26
                    width: 420
                    height: 68
                    kind: "hud"
                    slug: "Combat_Power"
                    icon: "icon/crossed-swords/gold"
                    value: chosen.t_CombatPower
                }
                GameRow {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height - height - 26

                    GameButton { widget: chosen.join; slug: "Combat_Join"; implicitWidth: 340 }
                    GameButton { widget: chosen.leave; slug: "Combat_Leave"; kind: "danger"; implicitWidth: 340 }
                }
            }
        }
    }
}
