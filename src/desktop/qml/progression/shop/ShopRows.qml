import QtQuick
import Hearthline
import kit

// A `game::ShopRows`: a grid of rows of any kind, each drawn by its own layout.
GameGrid {
    id: root

    cellWidth: 330
    cellHeight: 410
    spacing: 16
    emptySlug: "Shop_Empty"
    Layout.fillWidth: true
    Layout.fillHeight: true

    GameItem {
        id: cell

        widget: row
        live: Ui.page(widget)

        LayoutLoader {
            anchors.fill: parent
            panel: cell.widget
            wanted: cell.live.shown
        }
    }
}
