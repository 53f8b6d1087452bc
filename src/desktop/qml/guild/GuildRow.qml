import QtQuick
import kit

// One guild of the directory or of a guild ranking: symbol, name and level, master, members, introduction, and
// the button that its join method allows.
GameListRow {
    implicitHeight: 150
    spacing: 20

    GameText { widget: row.t_Rank; size: Theme.large; tone: Theme.gold; bold: true; Layout.minimumWidth: 130; Layout.maximumWidth: 130 }
    GameImage { widget: row.i_Symbol; size: 110 }
    GameColumn {
        spacing: 2
        Layout.minimumWidth: 330
        Layout.maximumWidth: 330

        GameRow {
            spacing: 12

            GameText { widget: row.t_Name; size: Theme.large; bold: true; mayElide: true }
            GameText { widget: row.t_Level; tone: Theme.gold; bold: true; Layout.fillWidth: false }
        }
        GameRow {
            spacing: 10

            GameText { slug: "GuildDirectory_Master"; size: Theme.small; tone: Theme.muted; Layout.fillWidth: false }
            GameText { widget: row.t_Master; size: Theme.small; mayElide: true }
        }
        GameRow {
            spacing: 10

            GameImage { picture: "icon/person/steel"; size: 34 }
            GameText { widget: row.t_MemberCount; size: Theme.small }
        }
    }
    GameText { widget: row.t_Introduce; size: Theme.small; tone: Theme.muted; wrap: true; mayElide: true }
    GameButton { widget: row.directButton; slug: "GuildDirectory_Join"; kind: "confirm"; implicitWidth: 220 }
    GameButton { widget: row.requestButton; slug: "GuildDirectory_Request"; kind: "secondary"; implicitWidth: 220 }
    GameButton { widget: row.ImpossibleButton; slug: "GuildDirectory_Closed"; kind: "plain"; implicitWidth: 220 }
}
