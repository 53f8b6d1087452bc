import kit

GameGrid {
    columns: 5
    emptySlug: "Bag_NoPieces"

    ItemTile { widget: row }
}
