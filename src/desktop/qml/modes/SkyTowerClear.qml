import kit

ClearWindow {
    title: panel.t_ClearTitle

    GameCard {
        slug: "Mode_Rewards"
        kind: "well"

        TowerRewards { widget: panel.rewards; tileSize: 130; spacing: 32; labelled: true }
    }
    GameStat { slug: "SkyTower_InvitationsLeft"; value: panel.t_TicketCount }
    GameText { widget: panel.t_AutoStart; tone: Theme.gold; bold: true; centered: true }
    GameRow {
        spacing: 32
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter

        GameButton { widget: panel.leave; slug: "Map_LeaveMode"; kind: "plain" }
        GameButton { widget: panel.next; slug: "Mode_NextFloor" }
    }
}
