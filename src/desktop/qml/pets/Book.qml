import kit

Item {
    readonly property var grades: ["일반", "고급", "희귀", "고대", "영웅", "전설", "신화"]

    Side {
        widget: panel.details
        spacing: 18

        PetHead { widget: panel.details }
        GameStat { image: panel.details.egg; slug: "Pet_Origin"; value: panel.details.t_Origin }
    }
    Side {
        onRight: true

        GridLayout {
            columns: 4
            columnSpacing: 8
            rowSpacing: 8

            GameRepeater {
                widget: panel.tabs

                GameTab { widget: row; slug: grades[place]; implicitWidth: 100 }
            }
        }
        GameRepeater {
            widget: panel.grades

            PetTiles { widget: row }
        }
    }
}
