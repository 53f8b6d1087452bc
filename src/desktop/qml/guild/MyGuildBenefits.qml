import kit

// What each guild level gives; the levels not yet reached are greyed.
GameWindow {
    slug: "GuildMine_Benefits"
    close: panel.close
    frameWidth: 1200
    frameHeight: 860

    GameNote { slug: "GuildMine_BenefitsNote" }
    GameList {
        widget: panel.rows
        spacing: 8
        Layout.fillHeight: true

        GameListRow {
            widget: row
            implicitHeight: 96

            GameImage { widget: row.icon; size: 60 }
            GameText { widget: row.t_Level; bold: true; size: Theme.large; Layout.minimumWidth: 130; Layout.maximumWidth: 130 }
            GameColumn {
                spacing: 0
                Layout.fillWidth: true

                GameText { widget: row.t_Ability }
                GameRow {
                    GameText { widget: row.t_Member; size: Theme.small; Layout.minimumWidth: 260; Layout.maximumWidth: 260 }
                    GameText { widget: row.t_Shop; size: Theme.small; tone: Theme.gold }
                }
            }
        }
    }
}
