import kit
import "../"

// The arena's lobby: the board, the own tier and record, the day's matches, the fighter and the way in.
GameScreen {
    slug: "PVP_Title"
    close: panel.close
    opaque: true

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
                slug: "PVP_Title"
                icon: "icon/crossed-swords/red"
                highlighted: true
                spacing: 22

                GameRow {
                    spacing: 36

                    GameImage { widget: panel.popup.tierIcon; size: 200 }
                    GameColumn {
                        spacing: 10

                        GameText { widget: panel.popup.t_TierName; size: Theme.title; bold: true; tone: Theme.gold }
                        GameStat { icon: "icon/laurels/gold"; slug: "PVP_Points"; value: panel.popup.t_Points }
                        GameStat { icon: "icon/crossed-swords/silver"; slug: "PVP_Season"; value: panel.popup.t_SeasonRecord }
                    }
                    GameButton { widget: panel.popup.rewards; slug: "PVP_Rewards"; kind: "secondary"; icon: "icon/open-chest/gold"; Layout.maximumWidth: 300 }
                }
                GameCard {
                    kind: "well"
                    spacing: 8

                    GameNote { slug: "PVP_RuleMatches" }
                    GameNote { slug: "PVP_RuleResult" }
                    GameNote { slug: "PVP_RuleFight" }
                    GameNote { slug: "PVP_RuleReset" }
                }
                GameSpacer { Layout.fillHeight: true }
                GameRow {
                    spacing: 24

                    GameStat { icon: "icon/hourglass/ice"; slug: "PVP_Remaining"; value: panel.popup.t_RemainingCount }
                    GameRow {
                        widget: panel.popup.priceRow
                        spacing: 10
                        GameText { slug: "PVP_Price"; tone: Theme.muted; Layout.fillWidth: false }
                        GameImage { widget: panel.popup.priceIcon; picture: "icon/cut-diamond/blue"; size: 44 }
                        GameText { widget: panel.popup.t_ConsomeAmount; bold: true; Layout.fillWidth: false }
                    }
                }
                GameRow {
                    spacing: 24

                    GameStat { icon: "icon/visored-helm/steel"; slug: "PVP_Fighter"; value: panel.popup.t_Fighter }
                    GameButton { widget: panel.popup.fighter; slug: "PVP_ChooseFighter"; kind: "secondary"; Layout.maximumWidth: 360 }
                }
                GameRow {
                    spacing: 24

                    GameToggle { widget: panel.popup.auto; slug: "PVP_Auto"; box: true; Layout.maximumWidth: 360 }
                    GameButton { widget: panel.popup.matching; slug: "PVP_Match"; icon: "icon/sword-clash/white"; implicitHeight: 104; Layout.fillWidth: true }
                    GameButton { widget: panel.popup.locked; slug: "PVP_Locked"; kind: "plain"; icon: "icon/padlock/slate"; implicitHeight: 104; Layout.fillWidth: true }
                }
            }
        }
    }
}
