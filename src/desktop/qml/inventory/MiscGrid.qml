import kit

GameGrid {
    columns: 5
    emptySlug: "Bag_NoItems"
    delegate: Component {
        GameTile {
            widget: row

            WornMark { widget: row.worn }
        }
    }
}
