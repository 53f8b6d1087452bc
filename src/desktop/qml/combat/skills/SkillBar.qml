import kit

Item {
    GameZone {
        zone: Theme.actionZone

        Row {
            anchors.bottom: parent.bottom
            spacing: 8

            GameRepeater {
                widget: panel.slots

                GameIconButton {
                    widget: row
                    size: 116
                    iconShare: 0.68
                    hue: Ui.show(row.inUse).shown ? "orange" : "navy"
                    opacity: Ui.show(row.image).shown ? 1 : 0.4

                    GameItem {
                        anchors.fill: parent
                        widget: row.running

                        GameImage {
                            anchors.centerIn: parent
                            widget: row.running.duration
                            picture: "skin/glow/green"
                            size: 150
                            radial: true
                            opacity: 0.8
                        }
                    }
                    GameItem {
                        anchors.fill: parent
                        widget: row.cooldown

                        GameText {
                            anchors.fill: parent
                            widget: row.cooldown.t_Time
                            size: 42
                            bold: true
                            outlined: true
                            centered: true
                        }
                    }
                }
            }
        }
    }
}
