import QtQuick
import QtQuick.Layouts
import kit

// Asked before a product that changes the game for a month, or for good.
GameWindow {
    slug: "Paid_ConfirmTitle"
    frameWidth: 940

    GameText { slug: "Paid_ConfirmMessage"; size: 34; centered: true; Layout.topMargin: 30 }
    GameText { widget: panel.t_Name; size: 38; bold: true; tone: Theme.gold; centered: true }
    GameText { widget: panel.t_Price; centered: true; Layout.bottomMargin: 30 }
    GameRow {
        spacing: 32
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter

        GameButton { widget: panel.cancel; slug: "Common_Cancel"; kind: "plain" }
        GameButton { widget: panel.ok; slug: "Paid_Buy" }
    }
}
