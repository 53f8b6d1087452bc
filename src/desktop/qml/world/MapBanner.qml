import QtQuick
import kit
import "../shell"

Item {
    BannerFrame {
        y: parent.height * 0.14
        width: 900

        GameTitle { widget: panel.t_Content; size: 52; centered: true }
    }
}
