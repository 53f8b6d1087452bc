import QtQuick
import kit

// A `game::Chat`: the marker of its kind and its text, in the kind's colour.
GameListRow {
    id: root

    spacing: 12
    implicitHeight: Math.max(Theme.touch, line.implicitHeight + 16)

    GameRepeater {
        widget: root.widget.types

        GameImage { widget: row; size: 40 }
    }
    GameText {
        id: line

        widget: root.widget.t_Chat
        size: Theme.small
        wrap: true
    }
}
