import kit

// A game::MakingItem: a craftable row, with its name under its tile.
GameTap {
    id: root

    implicitWidth: 160
    implicitHeight: 206
    // Within the cell, which the list clips.
    dotInset: 16

    GameTile {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 150
        background: root.widget.background
        image: root.widget.image
        count: root.widget.count
        mark: root.widget.mark
    }
    GameText {
        y: 154
        width: parent.width
        height: 48
        widget: root.widget.t_ItemName
        size: Theme.tiny
        bold: true
        centered: true
        wrap: true
    }
}
