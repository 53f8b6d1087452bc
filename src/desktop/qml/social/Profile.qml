import kit
import "../inventory"
import "../characters"

// Another player's characters, one at a time: the model in its gear, the worn pieces and the totals.
GameScreen {
    readonly property QtObject chosen: panel.shown

    title: panel.t_Title
    close: panel.close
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

                widget: Ui.row(panel.shown.equipment, modelData)
                size: 116

                GameImage { anchors.centerIn: parent; widget: slot.widget.slot_Icon; size: slot.width * 0.56; opacity: 0.5 }
            }
        }
    }

    GameRow {
        anchors.fill: parent
        spacing: 24

        GameColumn {
            Layout.fillWidth: false
            Layout.preferredWidth: 470
            Layout.alignment: Qt.AlignTop

            GameRepeater {
                widget: panel.slots

                GameListRow {
                    widget: row
                    implicitHeight: 112
                    kind: Ui.show(row.plus).shown ? "well" : "card"
                    highlighted: Ui.show(row.selected).shown

                    GameRow {
                        widget: row.information
                        Layout.fillWidth: true
                        spacing: 18

                        GameImage {
                            picture: "skin/round/navy"
                            size: 84

                            GameImage { anchors.centerIn: parent; widget: row.information.image; size: 52 }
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
                    GameItem {
                        widget: row.plus
                        Layout.fillWidth: true

                        GameImage { anchors.centerIn: parent; picture: "icon/ui-plus/slate"; size: 40; opacity: 0.4 }
                    }
                }
            }
            GameRow {
                GameButton { widget: panel.appoint; slug: "Profile_Appoint"; kind: "secondary" }
                GameButton { widget: panel.expel; slug: "Profile_Expel"; kind: "danger" }
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            GamePlate { kind: "well" }
            GameItem {
                anchors.fill: parent
                widget: chosen

                GameImage { anchors.centerIn: parent; picture: "skin/glow/teal"; size: 760; opacity: 0.3 }
                GameViewport { anchors.centerIn: parent; width: 640; height: 700; widget: chosen.view }
                Worn { x: 24; parts: [2, 3, 4, 0, 5, 6] }
                Worn { x: parent.width - width - 24; parts: [7, 1, 8, 9, 10, 11] }
                GameCost {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height - height - 24
                    width: 420
                    height: 68
                    kind: "hud"
                    slug: "Combat_Power"
                    icon: "icon/crossed-swords/gold"
                    value: chosen.t_CombatPower
                }
            }
        }
        GameCard {
            widget: chosen
            Layout.fillWidth: false
            Layout.preferredWidth: 520
            Layout.fillHeight: true
            slug: "Profile_Abilities"

            GameList {
                widget: chosen.abilitys
                Layout.fillHeight: true
                spacing: 6

                AbilityLine {}
            }
        }
    }
}
