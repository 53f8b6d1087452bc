import kit

// What an automatic registration reinforces, and what it costs.
GameWindow {
    slug: "Collect_AutoTitle"
    frameWidth: 900
    spacing: 22

    GameNote { widget: panel.t_AutoRegistDescript; centered: true }
    GameCard {
        slug: "Collect_Cost"
        kind: "well"
        spacing: 10

        GameStat { image: panel.matIcon; label: panel.t_AutoRegistMatTitle; value: panel.t_AutoRegistMat }
        GameStat { icon: "icon/two-coins/gold"; slug: "Collect_Gold"; value: panel.t_AutoRegistGold }
    }
    GameRow {
        spacing: 16
        Layout.alignment: Qt.AlignHCenter

        GameButton { widget: panel.cancel; slug: "Common_Cancel"; kind: "plain" }
        GameButton { widget: panel.ok; slug: "Collect_AutoRegister" }
    }
}
