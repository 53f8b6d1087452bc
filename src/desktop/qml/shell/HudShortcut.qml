import QtQuick
import kit

// A feature's round button under the menu button. `slot` counts from the right.
GameIconButton {
    property int slot

    x: Theme.shortcutZone.x + Theme.shortcutZone.width - 100 - slot * 110
    y: Theme.shortcutZone.y
    pointer: widget?.tutorial ?? null
}
