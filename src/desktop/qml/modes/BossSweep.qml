import kit
import "../inventory"

// How many times to sweep the chosen boss: each costs an invitation and a sweep ticket.
GameWindow {
    slug: "BossRaid_SweepTitle"
    frameWidth: 1120

    GameRow {
        spacing: 28

        GameColumn {
            Layout.fillHeight: true
            Layout.maximumWidth: 420

            GameCard {
                Layout.fillHeight: true
                spacing: 14

                GameText { slug: "BossRaid_SweepUses"; tone: Theme.gold; bold: true }
                GameStat { icon: "icon/envelope/red"; slug: "BossRaid_Invitation"; value: panel.t_SweepInvitations }
                GameStat { icon: "icon/ticket/red"; slug: "BossRaid_SweepScroll"; value: panel.t_SweepScrolls }
                GameDivider {}
                GameText { slug: "BossRaid_Held"; tone: Theme.gold; bold: true }
                GameStat { icon: "icon/envelope/red"; slug: "BossRaid_Invitation"; value: panel.t_HeldInvitations }
                GameStat { icon: "icon/ticket/red"; slug: "BossRaid_SweepScroll"; value: panel.t_HeldScrolls }
            }
            GameButton { widget: panel.ok; slug: "BossRaid_Sweep"; Layout.fillWidth: true }
        }
        CountKeypad { widget: panel.keypad }
    }
}
