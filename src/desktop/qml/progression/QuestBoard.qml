import QtQuick
import kit

// One board of the main screen: a name over a goal.
GameListRow {
    id: root

    property string icon
    property color tone: Theme.text
    readonly property bool followed: Ui.show(widget.progressMarker).shown

    kind: "hud"
    highlighted: followed
    spacing: 12
    implicitHeight: 84

    GameImage { visible: !root.followed; picture: root.icon; size: 44 }
    GameImage {
        id: marker

        widget: root.widget.progressMarker
        picture: "icon/cycle/gold"
        size: 44

        RotationAnimation on rotation { running: marker.visible; from: 0; to: 360; duration: 1600; loops: Animation.Infinite }
    }
    GameColumn {
        spacing: -2

        GameText { widget: root.widget.t_QuestName; size: Theme.small; tone: root.tone; bold: true }
        GameText { widget: root.widget.t_QuestContent; size: 24 }
    }
}
