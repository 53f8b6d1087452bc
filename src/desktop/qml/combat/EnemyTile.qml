import kit

// Shows a game::EnemySlot.
GameTile {
    id: root

    GameImage {
        x: -width * 0.2
        y: -height * 0.2
        widget: root.widget?.bossMark ?? null
        picture: "icon/crowned-skull/gold"
        size: root.size * 0.38
    }
}
