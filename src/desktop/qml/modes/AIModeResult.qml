import kit

// What the time away has brought.
GameWindow {
    slug: "FarmingField_AIModeResult"
    frameWidth: 1000

    GameColumn {
        widget: panel.reward
        spacing: 20

        GameStat { icon: "icon/sands-of-time/gold"; slug: "FarmingField_TimeAway"; value: panel.t_AIModeTime }
        GameStat { icon: "icon/upgrade/gold"; slug: "FarmingField_Exp"; value: panel.reward.t_AiModeEXP; tone: Theme.experience }
        GameCard {
            slug: "Mode_Rewards"
            kind: "well"

            GameRow {
                spacing: 22
                Layout.fillWidth: false
                Layout.alignment: Qt.AlignHCenter

                GameTile { widget: panel.reward.lowMat; size: 120 }
                GameTile { widget: panel.reward.middleMat; size: 120 }
                GameTile { widget: panel.reward.leaf; size: 120 }
                GameTile { widget: panel.reward.lowItem; size: 120 }
                GameTile { widget: panel.reward.middleItem; size: 120 }
                GameTile { widget: panel.reward.highItem; size: 120 }
            }
        }
    }
    GameColumn {
        widget: panel.noReward
        spacing: 20

        GameImage { picture: "icon/sands-of-time/gold"; size: 140; Layout.alignment: Qt.AlignHCenter }
        GameText { slug: "FarmingField_NoReward"; wrap: true; centered: true }
    }
    GameButton { widget: panel.ok; slug: "Common_Ok"; Layout.alignment: Qt.AlignHCenter; implicitWidth: 320 }
}
