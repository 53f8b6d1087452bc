import kit

// A list of pet or egg tiles, in which a hidden one gives up its place.
GameScroll {
    id: root

    Grid {
        columns: 3
        spacing: 10

        GameRepeater {
            widget: root.widget

            Loader {
                id: cell

                readonly property QtObject slot: row

                visible: active
                active: Ui.show(slot).shown
                sourceComponent: PetTile { widget: cell.slot }
            }
        }
    }
}
