import kit

// The material that a tab takes, with the count held over the count needed.
GameRow {
    spacing: Theme.gap
    Layout.fillWidth: true

    GameTile { widget: panel.mat; size: 90 }
    GameText { widget: panel.t_MatName; Layout.fillWidth: true }
}
