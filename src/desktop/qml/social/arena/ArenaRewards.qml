import kit

// What each tier pays, once and in order.
GameWindow {
    slug: "PVP_Rewards"
    frameWidth: 1100
    frameHeight: 860
    spacing: 14

    GameNote { slug: "PVP_RewardsNote" }
    GameList {
        widget: panel.rows
        spacing: 10

        GameListRow {
            widget: row
            implicitHeight: 130

            GameImage { widget: row.tierIcon; size: 90 }
            GameColumn {
                spacing: 0
                Layout.minimumWidth: 220
                Layout.maximumWidth: 220

                GameText { widget: row.t_TierName; bold: true; tone: Theme.gold }
                GameStat { icon: "icon/laurels/gold"; value: row.t_LeaguePoint; size: Theme.small }
            }
            GameRow {
                spacing: 8
                GameRepeater {
                    widget: row.items
                    GameTile { widget: row; size: 96 }
                }
                GameSpacer { Layout.fillWidth: true }
            }
            GameItem {
                implicitWidth: 200
                implicitHeight: 90
                Layout.maximumWidth: 200

                GameButton { widget: row.claim; slug: "PVP_Claim"; kind: "confirm"; anchors.fill: parent }
                GameBadge { widget: row.claimed; slug: "PVP_Claimed"; tone: Theme.good; anchors.centerIn: parent }
                GameBadge { widget: row.notyet; slug: "PVP_NotYet"; tone: Theme.muted; anchors.centerIn: parent }
            }
        }
    }
}
