import kit

Item {
    Side {
        widget: panel.details
        spacing: 18

        PetHead { widget: panel.details }
        GameStat { image: panel.details.egg; slug: "Pet_Origin"; value: panel.details.t_Origin }
    }
    Side {
        onRight: true

        GridLayout {
            visible: Ui.show(panel.group).shown
            columns: 4
            columnSpacing: 8
            rowSpacing: 8

            GameRepeater {
                widget: panel.tabs

                GameTab { widget: row; implicitWidth: 100 }
            }
        }
        GameRepeater {
            widget: panel.grades

            PetTiles { widget: row }
        }
    }
}
