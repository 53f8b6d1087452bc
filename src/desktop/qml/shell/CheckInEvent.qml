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

            Item {
                implicitWidth: 260
                implicitHeight: 260

                GamePlate { kind: "well"; color: "#0e0d1c" }
                GameVideo { anchors.fill: parent; anchors.margins: 8; widget: panel.video }
                GameImage { anchors.centerIn: parent; anchors.verticalCenterOffset: 24; picture: "icon/campfire/fire"; size: 170 }
            }
            GameTitle { widget: panel.banner; size: 52; wrap: true }
        }
    }
    GameNote { slug: "Hub_CheckInText"; centered: true }
    GameButton { widget: panel.link; slug: "Hub_CheckInLink"; Layout.alignment: Qt.AlignHCenter }
}
