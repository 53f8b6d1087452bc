import kit

// The piece's main abilities now, and after the tab's change.
GameColumn {
    id: root

    // The arrows between before and after.
    property QtObject arrows

    spacing: 8
    Layout.fillWidth: true

    GameRepeater {
        widget: panel.options

        GameRow {
            widget: row
            spacing: 10
            Layout.fillWidth: true

            GameImage { widget: row.prevIcon; size: 40 }
            GameText { widget: row.t_Prev; size: Theme.small; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            GameImage { widget: root.arrows; picture: "icon/ui-next/gold"; size: 32 }
            GameImage { widget: row.nextIcon; size: 40 }
            GameText { widget: row.t_Next; size: Theme.small; tone: Theme.good; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }
    }
}
