import kit

// Shows a game::StageRewards.
GameRow {
    id: root

    property real tileSize: 100
    property int size: Theme.small

    spacing: 12

    GameTile { widget: root.widget.reward_1; size: root.tileSize }
    GameTile { widget: root.widget.reward_2; size: root.tileSize }
    GameColumn {
        spacing: 4
        Layout.leftMargin: 12

        GameStat { widget: root.widget.gold; icon: "icon/two-coins/gold"; slug: "Weekly_Gold"; value: root.widget.gold.t_Count; size: root.size }
        GameStat { widget: root.widget.exp; icon: "icon/upgrade/green"; slug: "Weekly_Exp"; value: root.widget.exp.t_Count; size: root.size }
    }
}
