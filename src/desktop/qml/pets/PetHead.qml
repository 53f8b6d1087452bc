import kit

// A `game::PetCard` at the head of details. `widget` is the card's owner.
GameRow {
    id: root

    // Whether the count is a bare number.
    property bool bareCount: false

    spacing: 20

    GameTile { background: root.widget.background; image: root.widget.image; size: 116 }
    GameColumn {
        spacing: 0

        GameText { widget: root.widget.t_Name; size: Theme.large; bold: true }
        GameRow {
            spacing: 8

            GameText { widget: root.widget.t_Grade; size: 28; bold: true }
            GameText { visible: root.bareCount; slug: "Misc_Held"; size: Theme.small; tone: Theme.muted; Layout.fillWidth: false }
            GameText { widget: root.widget.t_Count; size: Theme.small; Layout.fillWidth: false }
        }
    }
}
