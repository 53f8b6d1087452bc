import QtQuick
import kit

// The guild's members: role, family name, levels, combat power, fame given and last activity. A row opens
// the member's profile.
GameColumn {
    anchors.fill: parent
    spacing: 16

    GameList {
        widget: panel.members
        Layout.fillHeight: true
        spacing: 8
        emptySlug: "GuildMembers_None"

        GameListRow {
            widget: row
            implicitHeight: 104

            GameColumn {
                spacing: 0
                Layout.preferredWidth: 170
                Layout.fillWidth: false

                GameImage { widget: row.rolePicture; size: 44; Layout.alignment: Qt.AlignHCenter }
                GameText { widget: row.t_Role; size: Theme.small; centered: true }
            }
            GuildAccountRow { account: row; Layout.fillWidth: true }
            GameColumn {
                spacing: 0
                Layout.preferredWidth: 200
                Layout.fillWidth: false

                GameText { slug: "GuildMembers_Contribution"; size: Theme.tiny; tone: Theme.muted }
                GameText { widget: row.t_Contribution; tone: Theme.gold }
            }
        }
    }
    GameRow {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: 40

        GameIconButton { widget: panel.prev; icon: "icon/ui-left/white" }
        GameIconButton { widget: panel.next; icon: "icon/ui-right/white" }
    }
}
