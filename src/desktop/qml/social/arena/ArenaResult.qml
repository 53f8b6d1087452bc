import kit

// The result of a match: the league points before the change and the change, the season, and the arena points
// or, for the guild league, the guild tokens.
GameWindow {
    title: panel.t_ClearTitle
    frameWidth: 860
    spacing: 22

    GameItem {
        implicitHeight: 200
        Layout.fillWidth: true
        GameImage { widget: panel.clearBackground; anchors.centerIn: parent; size: 200 }
        GameImage { picture: "icon/crossed-swords/gold"; anchors.centerIn: parent; size: 130 }
    }
    GameCard {
        kind: "well"
        spacing: 14

        GameStat { icon: "icon/laurels/gold"; slug: "PVP_Points"; value: panel.t_ReaguePoint }
        GameStat { icon: "icon/crossed-swords/silver"; slug: "PVP_Season"; value: panel.t_SeasonRecord }
        GameStat { widget: panel.arenaPoint; icon: "icon/laurels/gold"; slug: "PVP_ArenaPoints"; value: panel.t_ArenaPoint; tone: Theme.gold }
        GameStat { widget: panel.guildToken; icon: "icon/medal/gold"; slug: "GuildPVP_Tokens"; value: panel.t_GuildToken; tone: Theme.gold }
    }
    GameText { widget: panel.t_AutoStartAlert; tone: Theme.muted; centered: true }
    GameButton { widget: panel.leave; slug: "PVP_Leave"; implicitHeight: 100; Layout.fillWidth: true }
}
