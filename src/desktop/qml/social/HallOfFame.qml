import kit

// The operators' honoured players, three at a time, each on a pedestal with its place.
GameScreen {
    slug: "HallOfFame_Title"
    close: panel.close
    opaque: true

    GameImage { anchors.centerIn: parent; picture: "skin/rays/gold"; size: 1500; opacity: 0.18 }

    GameRow {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 20

        // A hidden arrow keeps its place, so that the cards are as wide on every page.
        Item {
            implicitWidth: prevArrow.implicitWidth
            Layout.fillHeight: true

            GameIconButton {
                id: prevArrow
                widget: panel.prev
                anchors.centerIn: parent
                icon: "icon/ui-left/white"
                hue: "gold"
            }
        }
        GameItem {
            widget: panel.figures
            Layout.fillWidth: true
            Layout.fillHeight: true

            GameRow {
                anchors.fill: parent
                spacing: 24

                GameRepeater {
                    widget: panel.figures.characters

                    GameTap {
                        id: card

                        widget: row
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        GamePlate { kind: "well" }
                        GameImage { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 300; picture: "skin/glow/gold"; size: 460; opacity: 0.4 }
                        GameViewport { anchors.horizontalCenter: parent.horizontalCenter; y: 110; width: 460; height: 600; widget: row.view; taps: card.live }
                        GameText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 18
                            width: 300
                            widget: row.t_Number
                            size: Theme.huge
                            tone: Theme.gold
                            bold: true
                            centered: true
                            outlined: true
                        }
                        GameText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: parent.height - 96
                            width: parent.width - 40
                            widget: row.t_Nickname
                            size: Theme.large
                            bold: true
                            centered: true
                        }
                    }
                }
            }
        }
        Item {
            implicitWidth: nextArrow.implicitWidth
            Layout.fillHeight: true

            GameIconButton {
                id: nextArrow
                widget: panel.next
                anchors.centerIn: parent
                icon: "icon/ui-right/white"
                hue: "gold"
            }
        }
    }
}
