import kit

// Shows a game::FloorRewards.
GameRow {
    id: root

    property real tileSize: 100
    // Where there is room, the gold and the skill points say what they are.
    property bool labelled: false

    spacing: 12

    GameTile { widget: root.widget.reward_1; size: root.tileSize }
    GameTile { widget: root.widget.reward_2; size: root.tileSize }
    GameColumn {
        spacing: 0

        GameStat {
            icon: "icon/two-coins/gold"
            slug: root.labelled ? "Quest_Gold" : ""
            value: root.widget.t_Gold
            size: Theme.small
        }
        GameStat {
            icon: "icon/star-formation/blue"
            slug: root.labelled ? "Quest_SkillPoint" : ""
            value: root.widget.t_SkillPoint
            size: Theme.small
        }
    }
}
