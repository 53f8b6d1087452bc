import kit

// A `game::PetLines`.
GameColumn {
    id: root

    component Lines: GameColumn {
        id: lines

        property string slug

        visible: live.count > 0
        spacing: 2

        GameTitle { slug: lines.slug; size: 28 }
        GameRepeater {
            widget: lines.widget

            GameStat { widget: row; size: 25 }
        }
    }

    spacing: 12

    Lines { widget: root.widget.spawnAbilitys; slug: "Pet_SummonLines" }
    Lines { widget: root.widget.haveAbilitys; slug: "Pet_BonusTitle" }
}
