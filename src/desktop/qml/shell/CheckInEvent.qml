import QtQuick
import QtQuick.Layouts
import kit

GameWindow {
    slug: "Hub_CheckIn"
    close: panel.close
    frameWidth: 1040

    GameCard {
        highlighted: true

        GameRow {
            spacing: 36

            GameImage { picture: "icon/campfire/fire"; size: 240 }
            GameTitle { widget: panel.banner; size: 52; wrap: true }
        }
    }
    GameNote { slug: "Hub_CheckInText"; centered: true }
    GameButton { widget: panel.link; slug: "Hub_CheckInLink"; Layout.alignment: Qt.AlignHCenter }
}
