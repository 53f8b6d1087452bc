import kit

GameWindow {
    slug: "Item_Details"
    frameWidth: 680
    frameHeight: 920

    ItemCard { widget: panel.card }
}
