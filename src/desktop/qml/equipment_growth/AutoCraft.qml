import kit

// The auto-craft popup: the target, how many, what the plan takes from stock and its gold.
GameWindow {
    slug: "Craft_AutoTitle"
    frameWidth: 1240

    component Row: GameTap {
        id: shown

        property real tile: 130

        implicitWidth: tile + 20
        implicitHeight: tile + 60

        GameTile { anchors.horizontalCenter: parent.horizontalCenter; widget: shown.widget; size: shown.tile }
        GameText { y: shown.tile + 4; width: parent.width; height: 52; widget: shown.widget.t_ItemName; size: Theme.tiny; bold: true; centered: true; wrap: true }
    }

    GameRow {
        spacing: 28

        GameCard {
            Layout.maximumWidth: 420
            Layout.fillHeight: true

            GameTile { background: panel.tileBackground; image: panel.image; size: 150; Layout.alignment: Qt.AlignHCenter }
            GameText { widget: panel.t_ItemName; bold: true; centered: true }
            GameText { widget: panel.t_Grade; size: Theme.small; centered: true }
            GameNote { widget: panel.t_Descript; size: Theme.tiny }
            GameStat { slug: "Craft_Stock"; value: panel.t_Count }
        }
        GameColumn {
            spacing: 14

            GameCard {
                slug: "Craft_AutoUses"
                kind: "well"

                GameRow {
                    spacing: 10
                    Layout.fillHeight: true

                    GameRepeater {
                        widget: panel.target

                        Row { widget: row; Layout.alignment: Qt.AlignTop }
                    }
                    GameImage { picture: "icon/ui-left/gold"; size: 48; Layout.alignment: Qt.AlignVCenter }
                    // Two rows in sight; a long plan scrolls.
                    GameGrid {
                        widget: panel.plan
                        cellWidth: 116
                        cellHeight: 140
                        spacing: 6
                        Layout.minimumHeight: 2 * (cellHeight + spacing)

                        Row { widget: row; tile: 84 }
                    }
                }
            }
            GameNote { slug: "Craft_AutoNote"; size: Theme.tiny }
            GameRow {
                spacing: 8

                GameButton { widget: panel.minusTen; kind: "secondary"; implicitWidth: 100 }
                GameButton { widget: panel.minusOne; kind: "secondary"; implicitWidth: 90 }
                Item {
                    implicitHeight: Theme.touch
                    Layout.fillWidth: true

                    GamePlate { kind: "well" }
                    GameText { anchors.fill: parent; widget: panel.t_MakingCount; size: 44; bold: true; centered: true; tone: Theme.gold }
                }
                GameButton { widget: panel.plusOne; kind: "secondary"; implicitWidth: 90 }
                GameButton { widget: panel.plusTen; kind: "secondary"; implicitWidth: 100 }
                GameButton { widget: panel.reset; slug: "Craft_Reset"; kind: "plain"; implicitWidth: 150 }
            }
            GameRow {
                spacing: 24

                GameStat { slug: "Craft_Gains"; value: panel.t_RealMakingCount }
                GameStat { icon: "icon/two-coins/gold"; slug: "Craft_Cost"; value: panel.t_Gold_Cost; tone: Theme.gold }
            }
            GameRow {
                spacing: 12

                GameButton { widget: panel.cancel; slug: "Craft_Cancel"; kind: "plain"; Layout.fillWidth: true }
                GameButton { widget: panel.ok; slug: "Craft_Ok"; Layout.fillWidth: true }
            }
        }
    }
}
