import kit

GameScreen {
    readonly property QtObject detail: panel.detail

    slug: "SkyForce_Title"
    opaque: true
    bar: [
        GameCost { widget: panel.stones },
        GameButton { widget: panel.reset; slug: "Growth_Reset"; kind: "danger" }
    ]

    // Lies where the level-up button does, in its place or over it.
    component Barred: GameButton {
        anchors.fill: parent
        kind: "plain"
    }

    GameRow {
        anchors.fill: parent
        spacing: 24

        GameCard {
            kind: "well"
            Layout.fillHeight: true

            // One row for each branch.
            GridLayout {
                columns: 6
                columnSpacing: 0
                rowSpacing: 0
                Layout.fillHeight: true

                GameRepeater {
                    widget: panel.nodes

                    Item {
                        id: cell

                        z: -place
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        Rectangle {
                            visible: place % 6 > 0
                            x: -cell.width / 2
                            y: tile.y + tile.height / 2 - 5
                            width: cell.width
                            height: 10
                            color: Theme.line

                            GameItem {
                                anchors.fill: parent
                                widget: row.link

                                Rectangle { anchors.fill: parent; color: Theme.gold }
                            }
                        }
                        GameTile {
                            id: tile

                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: -20
                            widget: row
                            count: row.t_Level
                            size: 148
                        }
                        GameText {
                            y: tile.y + tile.height + 8
                            width: cell.width
                            widget: row.t_Name
                            size: Theme.small
                            bold: true
                            centered: true
                        }
                    }
                }
            }
        }
        GameCard {
            widget: detail
            padding: 28
            Layout.fillHeight: true
            Layout.minimumWidth: 540
            Layout.maximumWidth: 540

            GameRow {
                spacing: 24

                GameTile { background: detail.background; image: detail.image; size: 160 }
                GameColumn {
                    spacing: 4

                    GameTitle { widget: detail.t_Name; size: Theme.title }
                    GameText { widget: detail.t_Level; size: Theme.large; bold: true }
                }
            }
            GameNote { widget: detail.t_Descript; Layout.minimumHeight: 100 }
            GameCard {
                kind: "well"
                slug: "Growth_Now"

                GameText { widget: detail.t_CurrentOption }
            }
            GameCard {
                widget: detail.nextOption
                kind: "well"
                slug: "Growth_Next"

                GameText { widget: detail.nextOption.t_NextOption; tone: Theme.good }
                GameCost { widget: detail.nextOption; slug: "Growth_Price"; Layout.alignment: Qt.AlignRight }
            }
            GameSpacer {
            }
            GameNote { slug: "SkyForce_Hint"; size: Theme.tiny; centered: true }
            Item {
                implicitHeight: 100
                Layout.fillWidth: true

                GameButton { anchors.fill: parent; widget: detail.levelUp; slug: "Growth_LevelUp"; size: Theme.large }
                Barred { widget: detail.maxLevel; slug: "Growth_Max" }
                Barred { widget: detail.condition; icon: "icon/padlock/gold" }
            }
        }
    }
}
