import QtQuick

// A scrolling grid that builds only the cells in sight. It fits as many columns of `cellWidth` as it can, or has
// `columns` of them, and sizes the delegates to their cells. In its delegate, `row` is the cell's widget.
Scroller {
    id: root

    default property alias delegate: grid.delegate
    property real cellWidth: Theme.tile
    property int columns: Math.max(1, Math.floor((width + spacing) / (cellWidth + spacing)))
    property real spacing: 10
    readonly property real itemWidth: Math.max(1, Math.floor((width + spacing) / columns) - spacing)
    // Square by default.
    property real cellHeight: itemWidth

    function fit() {
        for (const item of Array.from(grid.contentItem.children)) {
            item.width = itemWidth;
            item.height = cellHeight;
        }
    }

    view: grid
    onItemWidthChanged: fit()
    onCellHeightChanged: fit()
    data: GridView {
        id: grid

        width: root.width + root.spacing
        height: root.height
        cellWidth: root.itemWidth + root.spacing
        cellHeight: root.cellHeight + root.spacing
        // Until it has been laid out, the cells would be tiny and all of them would be built.
        model: root.itemWidth >= Theme.touch / 2 ? root.live.children : null
        clip: true
        cacheBuffer: 0
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        contentItem.onChildrenChanged: root.fit()
    }
}
