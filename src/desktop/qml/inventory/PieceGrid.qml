import kit

GameGrid {
    columns: 5
    emptySlug: "Bag_NoPieces"
    delegate: Component { ItemTile { widget: row } }
}
