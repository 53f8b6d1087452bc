import kit

// The run's clock and score, where the quests are outside the modes.
Item {
    GameCard {
        x: Theme.questZone.x
        y: Theme.questZone.y
        width: Theme.questZone.width
        kind: "hud"
        padding: 18
        spacing: 10

        GameRow {
            GameImage { picture: "icon/stopwatch/white"; size: 48 }
            GameText { widget: panel.t_TimeCount; size: Theme.large; bold: true; outlined: true }
        }
        GameRow {
            GameImage { picture: "icon/crossed-swords/red"; size: 48 }
            GameText { widget: panel.t_ScoreRecord; size: Theme.large; bold: true; tone: Theme.info; outlined: true }
        }
    }
}
