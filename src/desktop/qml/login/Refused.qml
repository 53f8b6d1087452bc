import kit

GameWindow {
    slug: "Login_RefusedTitle"

    GameText { slug: "Login_38"; size: 34; centered: true }
    GameCard {
        kind: "well"

        GameText { widget: panel.t_Detect; tone: Theme.bad; wrap: true; centered: true; Layout.preferredHeight: 90 }
    }
    GameNote { slug: "Login_40"; centered: true }
    GameRow {
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter

        GameButton { widget: panel.quit; slug: "Save_Quit"; kind: "plain" }
        GameButton { widget: panel.link; slug: "Login_Community" }
    }
}
