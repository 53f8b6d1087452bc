import QtQuick
import kit

Item {
    BannerFrame {
        y: parent.height * 0.66
        width: 900

        GameRow {
            GameImage { picture: "icon/crossed-swords/gold"; size: 64 }
            GameText { widget: panel.t_CombatPower; size: Theme.title; tone: Theme.gold; bold: true }
            GameText { widget: panel.t_Grow; size: Theme.large; bold: true; horizontalAlignment: Text.AlignRight }
        }
    }
}
