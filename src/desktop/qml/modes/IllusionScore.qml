import kit

// The boss, the time survived and the score, where the quests are outside the modes.
Item {
    GameCard {
        x: Theme.questZone.x
        y: Theme.questZone.y
        width: Theme.questZone.width
        kind: "hud"
        padding: 18
        spacing: 10

        GameRow {
            GameImage { picture: "icon/crowned-skull/purple"; size: 56 }
            GameText { widget: panel.t_MonsterName; bold: true; tone: Theme.gold; outlined: true }
        }
        GameRow {
            GameImage { picture: "icon/stopwatch/white"; size: 48 }
            GameText { widget: panel.t_Time; size: Theme.large; bold: true; outlined: true }
        }
        GameRow {
            GameImage { picture: "icon/crossed-swords/red"; size: 48 }
            GameText { widget: panel.t_Score; size: Theme.large; bold: true; tone: Theme.info; outlined: true }
        }
    }
}
