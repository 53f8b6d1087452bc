import kit

// The row under the bag's list while materials are picked for the level-up tab.
GameRow {
    anchors.fill: parent

    GameButton { widget: panel.autoBatch; slug: "LevelUpTab_AutoBatch"; kind: "secondary"; Layout.fillWidth: true }
    GameButton { widget: panel.levelUp; slug: "LevelUpTab_LevelUp"; Layout.fillWidth: true }
}
