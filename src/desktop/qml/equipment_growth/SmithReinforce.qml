import kit

// The reinforcement tab: the abilities now and after, the chance, and the costs of a plain and a safe
// attempt.
GameColumn {
    anchors.fill: parent
    spacing: Theme.gap

    SmithHeader {}
    GameCard {
        Layout.fillWidth: true
        kind: "well"

        SmithOptions { arrows: panel.arrows }
        GameStat { icon: "icon/bullseye/gold"; slug: "Smith_Chance"; value: panel.t_ProbabilityValue; tone: Theme.gold }
    }
    SmithCost {}
    GameStat { icon: "icon/two-coins/gold"; slug: "Smith_Gold"; value: panel.t_Gold; tone: Theme.gold }
    GameStat { icon: "icon/checked-shield/green"; slug: "Smith_SafeCost"; value: panel.t_SafeScroll }
    GameStat { icon: "icon/checked-shield/green"; slug: "Smith_SafeHeld"; value: panel.t_SafeScrollCount }
    GameNote { slug: "Smith_SafeNote" }
    GameSpacer { Layout.fillHeight: true }
    GameRow {
        Layout.fillWidth: true

        GameButton { widget: panel.safe; slug: "Smith_Safe"; kind: "secondary"; Layout.fillWidth: true }
        GameButton { widget: panel.normal; slug: "Smith_Normal"; Layout.fillWidth: true }
    }
}
