import kit

Item {
    GameCard {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.actionZone.y + 60
        width: Math.max(380, implicitWidth)
        kind: "hud"
        padding: 12

        GameRow {
            GameTile { background: panel.background; image: panel.image; size: 84 }
            GameColumn {
                spacing: 0

                GameText { slug: "Bag_Dropped"; size: Theme.tiny; tone: Theme.muted }
                GameText { widget: panel.t_ItemName; bold: true; Layout.rightMargin: 14 }
            }
        }
    }
}
