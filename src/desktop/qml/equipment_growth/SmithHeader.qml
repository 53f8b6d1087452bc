import kit
import "../inventory"

// The worked piece at the top of a tab.
GameRow {
    spacing: Theme.gap
    Layout.fillWidth: true

    ItemTile { widget: panel.piece; size: 140 }
    GameText { widget: panel.t_ItemName; size: Theme.large; bold: true; wrap: true; Layout.fillWidth: true }
}
