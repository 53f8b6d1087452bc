import QtQuick
import kit

// A `game::GoalRow`. Achievements add a type, a description and diamonds.
GameListRow {
    id: root

    property string notYetSlug
    readonly property QtObject type: widget.t_Type ?? null
    readonly property QtObject description: widget.t_Descript ?? null
    readonly property QtObject diamonds: widget.t_Diamond ?? null

    spacing: 18
    highlighted: Ui.show(widget.claim).shown

    GameTile { widget: root.widget.reward; size: 100 }
    GameTile { visible: root.diamonds !== null; count: root.diamonds; grade: 4; icon: "icon/cut-diamond/ice"; size: 100 }
    GameColumn {
        spacing: 8

        GameRow {
            GameBadge { visible: root.type !== null; label: root.type; tone: "#3d4a86" }
            GameText { widget: root.widget.t_Title; bold: true }
            GameText {
                visible: root.description !== null
                widget: root.description
                size: 24
                tone: Theme.muted
                horizontalAlignment: Text.AlignRight
            }
        }
        GameBar { widget: root.widget.bar; label: root.widget.t_Bar }
    }
    GameButton { widget: root.widget.claim; slug: "Quest_Claim"; kind: "confirm" }
    GameButton { widget: root.widget.notYet; slug: root.notYetSlug; kind: "secondary" }
    GameRow {
        widget: root.widget.clear
        Layout.minimumWidth: 220
        Layout.maximumWidth: 220

        GameImage { picture: "icon/ui-check/green"; size: 44; Layout.leftMargin: 36 }
        GameText { slug: "Quest_Claimed"; tone: Theme.good; bold: true }
    }
}
