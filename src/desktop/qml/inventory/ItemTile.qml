import kit

// A game::ItemTile: one piece of equipment.
GameTile {
    id: root

    glow: widget?.outline ?? null

    GameImage {
        x: parent.width - width - 7
        y: 8
        widget: root.widget?.magicGrant ?? null
        size: root.width * 0.26
    }
    GameItem {
        anchors.fill: parent
        widget: root.widget?.unwearable ?? null

        Rectangle { anchors.fill: parent; radius: width * 0.13; color: "#58500008" }
        GameImage { anchors.centerIn: parent; picture: parent.visible ? "icon/cancel/red" : ""; size: root.width * 0.4 }
    }
    WornMark { widget: root.widget?.worn ?? null }
}
