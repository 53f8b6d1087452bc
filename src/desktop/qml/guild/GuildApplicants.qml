import QtQuick
import kit

// The accounts that asked to join: approve or reject each; a row opens the account's profile.
GameColumn {
    anchors.fill: parent
    spacing: 16

    GameList {
        widget: panel.applicants
        Layout.fillHeight: true
        spacing: 8
        emptySlug: "GuildApplicants_None"

        GameListRow {
            widget: row
            implicitHeight: 104

            GuildAccountRow { account: row; Layout.fillWidth: true }
            GameButton { widget: row.refuse; slug: "GuildApplicants_Refuse"; kind: "plain"; implicitWidth: 200 }
            GameButton { widget: row.accept; slug: "GuildApplicants_Accept"; kind: "confirm"; implicitWidth: 200 }
        }
    }
}
