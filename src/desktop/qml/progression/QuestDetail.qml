import QtQuick
import kit

GameWindow {
    slug: "Quest_Offer"
    frameWidth: 860

    GameText { widget: panel.t_QuestName; size: Theme.large; bold: true; centered: true }
    GameCard {
        kind: "well"

        GameImage { picture: "icon/scroll-unfurled/gold"; size: 110; Layout.alignment: Qt.AlignHCenter }
        GameText { widget: panel.t_QuestContent; size: 32; wrap: true; centered: true }
    }
    GameText { widget: panel.t_AutoAccept; size: Theme.small; tone: Theme.gold; centered: true }
    GameRow {
        spacing: 32
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter

        GameButton { widget: panel.decline; slug: "Quest_Decline"; kind: "plain" }
        GameButton { widget: panel.accept; slug: "Quest_Accept" }
    }
}
