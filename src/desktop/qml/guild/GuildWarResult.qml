import kit

// The result of a run. Its one button is the way back.
GameWindow {
    title: panel.t_ClearTitle
    frameWidth: 820
    spacing: 24

    GameImage { picture: "icon/swords-power/red"; size: 150; Layout.alignment: Qt.AlignHCenter }
    GameCard {
        kind: "well"
        spacing: 14

        GameStat { icon: "icon/stopwatch/white"; slug: "GuildWar_Time"; value: panel.t_ClearTime }
        GameText { widget: panel.t_ClearScore; size: Theme.large; bold: true; tone: Theme.info; centered: true }
    }
    GameButton { widget: panel.leave; slug: "Map_LeaveMode"; implicitHeight: 100; Layout.fillWidth: true }
}
