import QtQuick
import kit

Item {
    BannerFrame {
        y: parent.height * 0.34
        skin: "band/purple"

        GameText { widget: panel.t_Content; size: Theme.huge; tone: Theme.gold; bold: true; wrap: true; centered: true }
    }
}
