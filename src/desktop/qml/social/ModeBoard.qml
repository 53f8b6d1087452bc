import kit

// Shows a game::ModeBoard.
GameCard {
    id: root

    slug: "Mode_Ranking"
    icon: "icon/podium-winner/gold"
    Layout.fillHeight: true
    Layout.minimumWidth: 540
    Layout.maximumWidth: 540

    GameList {
        widget: root.widget.rankingList
        emptySlug: "Mode_NobodyRanked"

        GameListRow {
            widget: row
            implicitHeight: 84

            GameText { widget: row.t_rank; tone: Theme.gold; bold: true; Layout.minimumWidth: 70; Layout.maximumWidth: 70 }
            GameImage { widget: row.tierIcon; size: 48 }
            GameColumn {
                spacing: 0

                GameText { widget: row.t_Nickname; size: Theme.small }
                GameText { widget: row.t_Tier; size: Theme.smallest; tone: Theme.gold }
            }
            GameColumn {
                spacing: 0
                Layout.maximumWidth: 160

                GameText { widget: row.t_Type; size: Theme.smallest; tone: Theme.muted; horizontalAlignment: Text.AlignRight }
                GameText { widget: row.t_score; size: Theme.small; bold: true; horizontalAlignment: Text.AlignRight }
            }
        }
    }
    GameCard {
        kind: "well"
        highlighted: true

        GameRow {
            GameText { widget: root.widget.t_Rank; tone: Theme.gold; bold: true; Layout.maximumWidth: 130 }
            GameText { widget: root.widget.t_Nickname; size: Theme.small }
            GameText { widget: root.widget.t_Score; bold: true; horizontalAlignment: Text.AlignRight; Layout.maximumWidth: 160 }
        }
    }
}
