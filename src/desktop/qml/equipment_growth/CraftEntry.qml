import QtQuick
import kit

// A game::MakingItem: a craftable row, with its name under its tile.
GameTap {
    id: root

    implicitWidth: 160
    implicitHeight: 212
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
    // Room for two lines, so that a long name wraps at the size of the others rather than shrinking alone.
    GameText {
        y: 152
        width: parent.width
        height: 60
        widget: root.widget.t_ItemName
        size: Theme.tiny
        bold: true
        centered: true
        wrap: true
        lineHeight: 0.85
        verticalAlignment: Text.AlignTop
    }
}
