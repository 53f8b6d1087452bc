import kit

GameWindow {
    title: panel.title
    frameWidth: 1000

    GameBadge { slug: "Device_StandIn"; tone: "#3b5f9c"; Layout.alignment: Qt.AlignHCenter }
    GameText { widget: panel.message; wrap: true; centered: true; Layout.preferredHeight: 100 }
    GameCard {
        widget: panel.detail
        kind: "well"

        GameText { widget: panel.detail; tone: Theme.gold; bold: true; wrap: true; centered: true }
    }
    GameInput { widget: panel.account; slug: "Device_Account" }
    GameRow {
        Layout.topMargin: Theme.gap

        GameButton { widget: panel.fail; kind: "danger"; Layout.fillWidth: true }
        GameButton { widget: panel.cancel; kind: "plain"; Layout.fillWidth: true }
        GameButton { widget: panel.complete; Layout.fillWidth: true }
    }
}
