import kit

GameWindow {
    slug: "Login_TermsTitle"
    frameWidth: 1240

    GameText { widget: panel.t_Title; size: 36; bold: true; centered: true }
    GameCard {
        kind: "well"

        GameText { widget: panel.t_Content; wrap: true; lineHeight: 1.25 }
    }
    GameButton { widget: panel.ok; slug: "Common_Ok"; Layout.alignment: Qt.AlignHCenter }
}
