import QtQuick
import kit

// The league tab's ranking panel, the guild league's board: the own guild's place and points, the top guilds and
// the members' shares.
GameColumn {
    anchors.fill: parent
    spacing: 16

    GameCard {
        slug: "GuildWar_MyGuild"
        icon: "icon/podium/gold"
        kind: "well"

        GameRow {
            spacing: 24

            GameText { widget: panel.t_Rank; size: Theme.large; bold: true; tone: Theme.gold }
            GameText { widget: panel.t_Score; size: Theme.large; bold: true; horizontalAlignment: Text.AlignRight }
        }
    }
    GameTabs {
        Layout.fillWidth: false

        GameTab { widget: panel.tabs.top; slug: "GuildWar_Top"; icon: "icon/podium/gold"; implicitWidth: 320 }
        GameTab { widget: panel.tabs.states; slug: "GuildWar_Members"; icon: "icon/backup/white"; implicitWidth: 320 }
    }
    GuildBoardPages { page: panel; Layout.fillHeight: true }
}
