import kit

GameWindow {
    title: panel.title
    frameWidth: 760

    GameCard {
        slug: "Misc_Chances"
        icon: "icon/rolling-dices/bone"

        GameRepeater {
            widget: panel.rows

            GameStat { widget: row; size: 30 }
        }
    }
}
