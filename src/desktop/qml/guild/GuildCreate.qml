import QtQuick
import kit

// Founding a guild: its name, its symbol and the price.
GameWindow {
    slug: "GuildCreate_Title"
    frameWidth: 900

    GameInput { widget: panel.name; slug: "GuildCreate_Name" }
    GameCard {
        slug: "GuildCreate_Symbol"
        kind: "well"

        GameRow {
            spacing: 36
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignHCenter

            GameIconButton { widget: panel.symbolPrev; icon: "icon/ui-left/white"; size: 84 }
            GameImage { widget: panel.createSymbol; size: 180 }
            GameIconButton { widget: panel.symbolNext; icon: "icon/ui-right/white"; size: 84 }
            GameIconButton { widget: panel.symbolReset; icon: "icon/cycle/white"; size: 84 }
        }
    }
    GameCost { slug: "GuildCreate_Price"; icon: "icon/cut-diamond/ice"; value: panel.t_Price }
    GameRow {
        spacing: 32
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter

        GameButton { widget: panel.cancel; slug: "Common_Cancel"; kind: "plain" }
        GameButton { widget: panel.ok; slug: "GuildCreate_Ok"; kind: "primary" }
    }
}
