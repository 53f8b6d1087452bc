import kit

// The promotion tab: the piece now and at the next grade, its abilities, and why it cannot go up.
GameColumn {
    anchors.fill: parent
    spacing: Theme.gap

    SmithHeader {}
    GameRow {
        Layout.fillWidth: true
        spacing: Theme.gap

        GameCard {
            widget: panel.before
            kind: "well"
            Layout.fillWidth: true
            Layout.preferredWidth: 1

            GameText { widget: panel.before.t_Name; wrap: true; size: Theme.small }
            GameText { widget: panel.before.t_Grade; size: Theme.small; tone: Theme.muted }
        }
        GameImage { widget: panel.arrow; picture: "icon/ui-next/gold"; size: 48 }
        GameCard {
            widget: panel.after
            kind: "well"
            Layout.fillWidth: true
            Layout.preferredWidth: 1

            GameText { widget: panel.after.t_Name; wrap: true; size: Theme.small }
            GameText { widget: panel.after.t_Grade; size: Theme.small; tone: Theme.muted }
        }
    }
    SmithOptions { arrows: panel.arrow }
    GameNote { widget: panel.levelLimit; slug: "Smith_LevelLimit" }
    GameNote { widget: panel.maxGrade; slug: "Smith_MaxGrade" }
    GameNote { widget: panel.wingAlert; slug: "Smith_WingAlert" }
    SmithCost {}
    GameStat { icon: "icon/two-coins/gold"; slug: "Smith_Gold"; value: panel.t_Gold; tone: Theme.gold }
    GameSpacer { Layout.fillHeight: true }
    GameButton { widget: panel.upgrade; slug: "Smith_Promote"; Layout.fillWidth: true }
}
