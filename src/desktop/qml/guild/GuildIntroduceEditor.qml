import QtQuick
import kit

// The guild's introduction, shown in the directory.
GameWindow {
    slug: "GuildIntroduce_Title"
    frameWidth: 960

    GameInput { widget: panel.input; slug: "GuildIntroduce_Hint"; multiline: true; implicitHeight: 220 }
    GameButton { widget: panel.write; slug: "GuildNotice_Write"; kind: "primary"; Layout.alignment: Qt.AlignHCenter }
}
