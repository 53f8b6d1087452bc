import QtQuick
import kit

// What a member row and an applicant row share: the family name, the summed levels and combat power, and
// how long ago the account was last active.
GameRow {
    property QtObject account

    spacing: 18

    GameColumn {
        spacing: 0
        Layout.preferredWidth: 300

        GameText { widget: account.t_FamilyName; bold: true }
        GameRow {
            spacing: 8

            GameImage { widget: account.connectPicture; size: 24 }
            GameText { widget: account.t_Connection; size: Theme.small; tone: Theme.good }
        }
    }
    GameColumn {
        spacing: 0
        Layout.preferredWidth: 160

        GameText { slug: "GuildMembers_Level"; size: Theme.tiny; tone: Theme.muted }
        GameText { widget: account.t_Level }
    }
    GameColumn {
        spacing: 0
        Layout.preferredWidth: 200

        GameText { slug: "GuildMembers_CombatPower"; size: Theme.tiny; tone: Theme.muted }
        GameText { widget: account.t_CombatPower }
    }
}
