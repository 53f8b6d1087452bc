import kit

// The result of a run or of an automatic run. Its one button is the way back to the field.
GameWindow {
    title: panel.t_ClearTitle
    frameWidth: 820
    spacing: 24

    GameImage { picture: "icon/crystal-ball/purple"; size: 150; Layout.alignment: Qt.AlignHCenter }
    GameCard {
        kind: "well"
        spacing: 14

        GameStat { icon: "icon/stopwatch/white"; slug: "Illusion_Time"; value: panel.t_ClearTime }
        GameText { widget: panel.t_ClearScore; size: Theme.large; bold: true; tone: Theme.info; centered: true }
        GameStat { icon: "icon/two-coins/gold"; slug: "Illusion_Gold"; value: panel.t_RewardGold; tone: Theme.gold }
    }
    GameButton { widget: panel.leave; implicitHeight: 100; Layout.fillWidth: true }
}
