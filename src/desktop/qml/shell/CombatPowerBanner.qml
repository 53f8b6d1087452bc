import QtQuick
import kit

Item {
    BannerFrame {
        // Up here it covers no buttons, whichever window is open.
        y: Theme.bannerZone.y
        width: 900

        GameRow {
            GameImage { picture: "icon/crossed-swords/gold"; size: 64 }
            GameText { widget: panel.t_CombatPower; size: Theme.title; tone: Theme.gold; bold: true }
            GameText { widget: panel.t_Grow; size: Theme.large; bold: true; horizontalAlignment: Text.AlignRight }
        }
    }
}
