import QtQuick
import kit

// A `game::AdProduct` in a cell of the shop: a reward for watching a video, then a wait.
GamePlate {
    anchors.fill: parent

    GameColumn {
        anchors.fill: parent
        anchors.margins: 18
        spacing: 8

        GameTile { widget: panel.giveItemSlot; size: 130; Layout.alignment: Qt.AlignHCenter }
        GameText { widget: panel.t_Name; size: Theme.normal; bold: true; centered: true }
        GameNote { slug: "Paid_AdAbout"; horizontalAlignment: Text.AlignHCenter }
        GameSpacer { Layout.fillHeight: true }
        GameButton { widget: panel.buy; slug: "Paid_AdWatch"; icon: "icon/tv/white"; kind: "confirm"; Layout.fillWidth: true }
        GameColumn {
            widget: panel.lock

            GameText { slug: "Paid_AdLocked"; size: Theme.small; tone: Theme.muted; centered: true }
            GameText { widget: panel.lock.t_Time; size: Theme.large; bold: true; centered: true }
        }
    }
}
