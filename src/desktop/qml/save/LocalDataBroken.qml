import kit

GameWindow {
    slug: "Save_BrokenTitle"
    frameWidth: 960

    GameText { slug: "Save_BrokenMessage"; wrap: true; centered: true; Layout.preferredHeight: 110 }
    GameCard {
        kind: "well"

        GameNote { slug: "Save_LastSaveTime"; centered: true }
        GameText { widget: panel.t_LastSaveTime; size: Theme.large; tone: Theme.gold; bold: true; centered: true }
    }
    GameRow {
        Layout.topMargin: Theme.gap

        GameButton { widget: panel.quit; slug: "Save_Quit"; kind: "plain"; Layout.fillWidth: true }
        GameButton { widget: panel.restore; slug: "Save_Restore"; Layout.fillWidth: true }
    }
}
