import QtQuick
import kit

Item {
    BannerFrame {
        y: parent.height * 0.24
        skin: "band/navy"

        GameText { widget: panel.t_Content; size: Theme.large; tone: Theme.text; bold: true; wrap: true; centered: true }
    }
}
