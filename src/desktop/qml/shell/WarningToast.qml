import QtQuick
import kit

Item {
    BannerFrame {
        y: parent.height * 0.34
        skin: "band/red"

        GameText { widget: panel.t_Content; size: Theme.title; tone: Theme.text; bold: true; wrap: true; centered: true }
    }
}
