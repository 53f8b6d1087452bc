import QtQuick
import kit

// One tab of the mailbox: its mail, and the button that takes it all.
GameColumn {
    id: root

    spacing: 16
    Layout.fillHeight: true

    GameList {
        widget: root.widget.rows
        spacing: 10
        emptySlug: "Post_Empty"

        MailRow { widget: row }
    }
    GameRow {
        GameSpacer {
        }
        GameButton { widget: root.widget.claimAll; slug: "Post_ClaimAll"; implicitWidth: 320 }
    }
}
