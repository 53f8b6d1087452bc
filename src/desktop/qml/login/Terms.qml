import kit

GameWindow {
    slug: "Login_TermsTitle"
    frameWidth: 980

    GameText { slug: "Login_TermsMessage"; centered: true }
    GameCard {
        kind: "well"

        GameRow {
            GameToggle { widget: panel.agreeTerms; slug: "Login_Terms"; box: true }
            GameButton { widget: panel.readTerms; slug: "Login_Read"; kind: "plain"; implicitWidth: 150 }
        }
        GameRow {
            GameToggle { widget: panel.personInfo; slug: "Login_Privacy"; box: true }
            GameButton { widget: panel.readPersonInfo; slug: "Login_Read"; kind: "plain"; implicitWidth: 150 }
        }
        GameToggle { widget: panel.pushAgree; slug: "Login_Push"; box: true }
    }
    GameRow {
        GameButton { widget: panel.acceptTicked; slug: "Login_AcceptTicked"; kind: "secondary"; Layout.fillWidth: true }
        GameButton { widget: panel.acceptAll; slug: "Login_AcceptAll"; Layout.fillWidth: true }
    }
}
