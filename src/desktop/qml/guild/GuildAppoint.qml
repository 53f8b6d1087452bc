import QtQuick
import kit

// The master's appointment of a member: the role is chosen with the arrows.
GameWindow {
    slug: "GuildAppoint_Title"
    frameWidth: 760

    GameText { widget: panel.t_Name; bold: true; centered: true; size: Theme.large }
    GameRow {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: 30

        GameIconButton { widget: panel.left; icon: "icon/ui-left/white" }
        GameText { widget: panel.t_Role; centered: true; tone: Theme.gold; size: Theme.large; Layout.preferredWidth: 320 }
        GameIconButton { widget: panel.right; icon: "icon/ui-right/white" }
    }
    GameButton { widget: panel.appoint; slug: "GuildAppoint_Button"; Layout.alignment: Qt.AlignHCenter; implicitWidth: 320; Layout.fillWidth: false }
}
