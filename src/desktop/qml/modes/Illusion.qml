import kit
import "../combat"
import "../social"

GameScreen {
    slug: "Illusion_13"
    close: panel.close
    opaque: true
    bar: GameCost { widget: panel.tickets }

    GameRow {
        anchors.fill: parent
        spacing: 24

        ModeBoard { widget: panel.board }
        GameItem {
            widget: panel.popup
            Layout.fillWidth: true
            Layout.fillHeight: true

            GameCard {
                anchors.fill: parent
                slug: "Illusion_Boss"
                icon: "icon/crystal-ball/purple"
                highlighted: true
                spacing: 26

                GameRow {
                    spacing: 40

                    EnemyTile { widget: panel.popup.boss; size: 260 }
                    GameColumn {
                        spacing: 18

                        GameTitle { slug: "Illusion_0" }
                        IllusionRule { icon: "icon/upgrade/purple"; slug: "Illusion_RuleGrowth" }
                        IllusionRule { icon: "icon/crossed-swords/red"; slug: "Illusion_RuleScore" }
                        IllusionRule { icon: "icon/two-coins/gold"; slug: "Illusion_RuleReward" }
                        IllusionRule { icon: "icon/sands-of-time/ice"; slug: "Illusion_RuleAuto" }
                    }
                }
                GameSpacer { Layout.fillHeight: true }
                GameCard {
                    kind: "well"

                    GameStat { icon: "icon/skeleton-key/shadow"; slug: "Illusion_KeysHeld"; value: panel.popup.t_TicketCount }
                }
                GameRow {
                    spacing: 24

                    GameButton { widget: panel.popup.auto; slug: "Illusion_6"; kind: "secondary"; icon: "icon/sands-of-time/white"; implicitHeight: 104; Layout.fillWidth: true }
                    GameButton { widget: panel.popup.enter; slug: "Mode_Enter"; implicitHeight: 104; Layout.fillWidth: true }
                }
            }
        }
    }
}
