import kit

// A potion's shortcut, above the right end of the skills. `slot` counts from the right.
Item {
    id: root

    property int slot

    GameIconButton {
        x: Theme.actionZone.x + Theme.actionZone.width - 322 - root.slot * 116
        y: Theme.actionZone.y + 130
        widget: panel.drink
        size: 100
    }
}
