import QtQuick
import kit

Item {
    // Low on the screen: clear of a dialog's title and question, and of the title's logo.
    BannerFrame {
        y: parent.height * 0.76
        skin: "band/navy"

        GameText { widget: panel.t_Content; size: Theme.large; tone: Theme.text; bold: true; wrap: true; centered: true }
    }
}
