import kit

// A `game::RewardReveal`. A tap anywhere beside the tiles skips it, or closes it.
Item {
    id: root

    readonly property int tiles: Ui.show(panel.items).count
    readonly property bool oneRow: tiles < 6

    GameItem {
        anchors.fill: parent
        widget: panel.background

        Rectangle { anchors.fill: parent; color: "#e8060710" }
    }
    GameTap { anchors.fill: parent; widget: panel.close; feedback: false }
    GameItem {
        anchors.centerIn: parent
        width: parent.width
        height: band.y + band.height + 110
        widget: panel.popup

        GameItem {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 50
            width: 160
            height: 160
            widget: panel.emblem

            GameImage { anchors.centerIn: parent; picture: "skin/glow/gold"; size: 380; opacity: 0.6 }
            Rays { widget: panel.topBarEffect; size: 560 }
            GameTile { anchors.fill: parent; background: panel.boxBackground; image: panel.box_Icon }
        }
        GameTitle { y: 222; width: parent.width; widget: panel.t_Box_Name; size: 52; centered: true }
        Rectangle {
            id: band

            y: 316
            width: parent.width
            height: (root.oneRow ? 325 : 460) + 40
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop { position: 0; color: "#00262b4c" }
                GradientStop { position: 0.25; color: "#f0262b4c" }
                GradientStop { position: 0.75; color: "#f0262b4c" }
                GradientStop { position: 1; color: "#00262b4c" }
            }

            GameDivider { anchors.horizontalCenter: parent.horizontalCenter; anchors.verticalCenter: parent.top; width: 1500 }
            GameDivider { anchors.horizontalCenter: parent.horizontalCenter; anchors.verticalCenter: parent.bottom; width: 1500 }
            Row {
                anchors.centerIn: parent
                spacing: 20

                GameRepeater {
                    widget: root.oneRow ? panel.items : null

                    Item {
                        width: 240
                        height: 280

                        RevealTile { anchors.fill: parent; widget: row; size: 190 }
                    }
                }
            }
            GameGrid {
                anchors.centerIn: parent
                visible: !root.oneRow
                width: columns * 236
                height: 460
                widget: root.oneRow ? null : panel.items
                columns: root.tiles > 10 ? 6 : 5
                spacing: 0
                cellHeight: root.tiles > 12 ? 200 : 226
                // While all tiles fit, a tap between them goes through.
                Component.onCompleted: view.interactive = Qt.binding(() => root.tiles > 12)

                RevealTile { widget: row; size: root.tiles > 12 ? 132 : 150 }
            }
        }
        GameText { y: band.y + band.height + 40; width: parent.width; widget: panel.t_Descript; centered: true; tone: Theme.muted }
    }
}
