import QtQuick
import kit

GameWindow {
    slug: "Offline_Title"
    frameWidth: 860

    GameRow {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false

        GameImage { picture: "icon/night-sleep/gold"; size: 110 }
        GameText { widget: panel.t_OfflineTime; size: 56; bold: true; tone: Theme.gold }
    }
    GameNote { slug: "Offline_About"; centered: true }
    GameCard {
        kind: "well"

        GameStat { icon: "icon/upgrade/green"; slug: "Quest_Exp"; value: panel.t_Exp; size: Theme.large }
        GameStat { image: panel.box; slug: "Offline_Boxes"; value: panel.t_Item; size: Theme.large }
    }
    GameButton { widget: panel.claim; slug: "Quest_Claim"; implicitWidth: 340; Layout.alignment: Qt.AlignHCenter }
}
