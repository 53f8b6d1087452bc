import QtQuick
import kit

// The notice to the guild's members.
GameWindow {
    slug: "GuildNotice_Title"
    frameWidth: 960

    GameInput { widget: panel.input; slug: "GuildNotice_Hint"; multiline: true; implicitHeight: 300 }
    GameButton { widget: panel.write; slug: "GuildNotice_Write"; kind: "primary"; Layout.alignment: Qt.AlignHCenter }
}
