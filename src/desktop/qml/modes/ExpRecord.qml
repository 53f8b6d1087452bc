import kit

// The run's experience, under its clock.
Item {
    GameCard {
        x: Theme.questZone.x
        y: Theme.questZone.y + 270
        width: Theme.questZone.width
        kind: "hud"
        padding: 14

        GameStat { icon: "icon/upgrade/gold"; slug: "ExpDungeon_Gained"; value: panel.t_AddExp; tone: Theme.experience }
    }
}
