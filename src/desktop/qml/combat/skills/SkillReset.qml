import kit

GameWindow {
    slug: "Skill_ResetTitle"
    frameWidth: 900

    GameText { slug: "Skill_ResetQuestion"; size: 34; wrap: true; centered: true; Layout.minimumHeight: 130 }
    GameCard {
        kind: "well"

        GameStat { icon: "icon/star-formation/blue"; slug: "Skill_Refund"; value: panel.refund; tone: Theme.good }
        GameStat { icon: "icon/cut-diamond/ice"; slug: "Skill_Price"; value: panel.price }
    }
    GameRow {
        spacing: 32
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter

        GameButton { widget: panel.cancel; slug: "Common_Cancel"; kind: "plain" }
        GameButton { widget: panel.ok; slug: "Skill_Reset"; kind: "danger" }
    }
}
