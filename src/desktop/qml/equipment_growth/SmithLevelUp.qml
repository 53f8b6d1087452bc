import kit

// The level-up tab: the worked piece, and what the picked materials make of it.
GameColumn {
    anchors.fill: parent
    spacing: Theme.gap

    SmithHeader {}
    GameCard {
        widget: panel.preview
        kind: "well"
        Layout.fillWidth: true

        GameRow {
            GameText { widget: panel.preview.t_Prev_ItemLevel; size: Theme.large; Layout.fillWidth: false }
            GameImage { picture: "icon/ui-next/gold"; size: 36 }
            GameText { widget: panel.preview.t_Next_ItemLevel; size: Theme.large; tone: Theme.good; bold: true; Layout.fillWidth: false }
            GameSpacer {}
            GameText { slug: "BoxLevelUp_Exp"; tone: Theme.muted; Layout.fillWidth: false }
            GameText { widget: panel.preview.t_TotalExp; tone: Theme.experience; bold: true; Layout.fillWidth: false }
        }
        GameBar { widget: panel.preview.itemExpBar; label: panel.preview.t_itemExp; tone: Theme.experience; implicitHeight: 40 }
    }
    SmithOptions {}
    GameNote { slug: "LevelUpTab_Hint" }
    GameStat { icon: "icon/two-coins/gold"; slug: "Smith_Gold"; value: panel.t_GoldCount; tone: Theme.gold }
    GameSpacer { Layout.fillHeight: true }
    GameRow {
        Layout.fillWidth: true

        GameButton { widget: panel.batchSetting; slug: "LevelUpTab_BatchSetting"; kind: "plain"; icon: "icon/cog/white"; Layout.fillWidth: true }
        GameButton { widget: panel.autoSetting; slug: "LevelUpTab_AutoSetting"; kind: "plain"; icon: "icon/cog/white"; Layout.fillWidth: true }
    }
}
