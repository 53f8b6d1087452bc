import QtQuick
import kit

// The two pages of a guild board, in `page`: the top guilds ("topPage") and the members' shares ("statesPage").
GameItem {
    id: root

    property QtObject page

    Layout.fillWidth: true

    GameList {
        widget: root.page.topPage.rows
        anchors.fill: parent
        visible: Ui.show(root.page.topPage).shown
        spacing: 8
        emptySlug: "GuildWar_NoGuilds"

        GameListRow {
            widget: row
            implicitHeight: 100
            spacing: 20

            GameText { widget: row.t_rank; size: Theme.large; bold: true; tone: Theme.gold; Layout.minimumWidth: 140; Layout.maximumWidth: 140 }
            GameImage { widget: row.symbol_Image; picture: "icon/checked-shield/gold"; size: 72 }
            GameColumn {
                spacing: 0

                GameText { widget: row.t_GuildName; bold: true; mayElide: true }
                GameText { widget: row.t_Level; size: Theme.small; tone: Theme.muted }
            }
            GameText { widget: row.t_score; size: Theme.large; bold: true; horizontalAlignment: Text.AlignRight; Layout.maximumWidth: 340 }
        }
    }
    GameList {
        widget: root.page.statesPage.rows
        anchors.fill: parent
        visible: Ui.show(root.page.statesPage).shown
        spacing: 8
        emptySlug: "GuildWar_NoMembers"

        GameListRow {
            widget: row
            implicitHeight: 96
            spacing: 20

            GameImage { picture: "icon/visored-helm/steel"; size: 60 }
            GameColumn {
                spacing: 0

                GameText { widget: row.t_Nickname; bold: true; mayElide: true }
                GameText { widget: row.t_TIme; size: Theme.small; tone: Theme.muted }
            }
            GameText { widget: row.t_Score; size: Theme.large; bold: true; horizontalAlignment: Text.AlignRight; Layout.maximumWidth: 340 }
        }
    }
}
