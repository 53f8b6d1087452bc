import QtQuick
import kit

// A theme of the map view, and below it the maps into which it unfolds.
GameItem {
    id: root

    readonly property QtObject theme: widget

    height: header.height + fold.height

    GameListRow {
        id: header

        width: parent.width
        height: 84
        widget: root.theme.header

        GameImage { widget: root.theme.header.image; size: 60 }
        GameText { widget: root.theme.header.t_ThemeName; size: 32; bold: true }
        GameBadge { widget: root.theme.header.here; slug: "Map_Here"; tone: "#2f7a3a" }
        GameImage { picture: header.highlighted ? "icon/ui-up/gold" : "icon/ui-down/silver"; size: 36 }
    }
    GameItem {
        id: fold

        y: header.height
        width: parent.width
        height: 430 * live.fill
        widget: root.theme.fold
        clip: true

        GameGrid {
            x: 16
            y: 12
            width: parent.width - 32
            height: 418
            widget: root.theme.fold.maps
            columns: 2
            cellHeight: 128

            GameListRow {
                widget: row
                kind: "well"

                GameColumn {
                    spacing: 2

                    GameText { widget: row.t_MapName; bold: true }
                    GameText { widget: row.t_Npc; size: Theme.tiny; tone: Theme.muted }
                }
                GameImage {
                    picture: Ui.show(row.mark).shown ? "icon/position-marker/green" : "icon/run/silver"
                    size: 44
                }
            }
        }
    }
}
