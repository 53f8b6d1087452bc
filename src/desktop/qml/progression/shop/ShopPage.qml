import kit

// One tab's products.
GameItem {
    anchors.fill: parent

    ShopRows { anchors.fill: parent; widget: panel.rows }
}
