import kit
import "../combat"

// The boss raid's lobby: the bosses on the left, the chosen one on its dais, and its fight on the right.
GameScreen {
    slug: "Boss_58"
    close: panel.close
    opaque: true
    bar: [
        GameCost { widget: panel.tickets },
        GameCost { widget: panel.sweepScrolls }
    ]

    GameRow {
        anchors.fill: parent
        spacing: 24

        GameCard {
            implicitWidth: 520
            Layout.fillWidth: false
            Layout.fillHeight: true
            padding: 14

            GameList {
                widget: panel.bosses
                spacing: 10

                GameListRow {
                    widget: row
                    implicitHeight: 112
                    spacing: 16

                    GameImage {
                        picture: "skin/round/navy"
                        size: 88

                        GameImage { anchors.centerIn: parent; widget: row.icon; size: 76 }
                    }
                    GameColumn {
                        spacing: 0
                        Layout.fillWidth: true

                        GameText { widget: row.t_Name; bold: true }
                        GameText { widget: row.t_SubName; size: Theme.small; tone: Theme.muted }
                    }
                    GameBadge { widget: row.levelLimit; label: row.levelLimit.t_LevelLimit; tone: "#5a5f75" }
                }
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            GamePlate { kind: "well" }
            GameImage { anchors.centerIn: parent; picture: "skin/glow/red"; size: 760; opacity: 0.3 }
            GameViewport { anchors.fill: parent; anchors.margins: 6; widget: panel.view }
            GameToggle {
                x: 24
                y: parent.height - height - 16
                widget: panel.introSkip
                slug: "BossRaid_IntroSkip"
                box: true
            }
        }
        GameItem {
            widget: panel.popup
            implicitWidth: 600
            Layout.fillHeight: true

            GameCard {
                id: detail

                readonly property QtObject boss: panel.detail

                anchors.fill: parent
                widget: boss
                title: boss.t_Name
                highlighted: true
                spacing: 12

                GameRow {
                    spacing: 20

                    EnemyTile { widget: detail.boss.enemy; size: 150 }
                    GameText { widget: detail.boss.t_Descript; size: Theme.small; tone: Theme.muted; wrap: true; Layout.fillWidth: true }
                }
                GameStat { icon: "icon/crossed-swords/red"; slug: "Mode_RecommendedPower"; value: detail.boss.t_Recommend_CP }
                GameStat { icon: "icon/crossed-swords/gold"; slug: "Mode_OwnPower"; value: detail.boss.t_My_CP }
                GameText { slug: "BossRaid_Difficulty"; size: Theme.small; tone: Theme.gold; bold: true }
                GameRow {
                    spacing: 10

                    GameRepeater {
                        widget: detail.boss.difficulties

                        GameListRow {
                            widget: row
                            implicitHeight: Theme.touch
                            Layout.fillWidth: true

                            GameText { widget: row.label; bold: true; centered: true; Layout.fillWidth: true }
                        }
                    }
                }
                GameCard {
                    slug: "Mode_Rewards"
                    kind: "well"
                    spacing: 10

                    GameRow {
                        spacing: 10
                        Layout.fillWidth: false
                        Layout.alignment: Qt.AlignHCenter

                        GameRepeater {
                            widget: detail.boss.rewards.slot

                            GameTile { widget: row; size: 92 }
                        }
                    }
                    GameNote { slug: "BossRaid_Chances" }
                }
                GameSpacer { Layout.fillHeight: true }
                GameRow {
                    spacing: 14

                    GameRow {
                        widget: detail.boss.daily
                        Layout.fillWidth: true

                        GameText { widget: detail.boss.daily.t_Count; tone: Theme.gold; bold: true; centered: true; wrap: true }
                    }
                    GameButton { widget: detail.boss.sweep; slug: "BossRaid_Sweep"; kind: "secondary"; icon: "icon/broom/white"; implicitHeight: 88; Layout.fillWidth: true }
                    GameButton { widget: detail.boss.sweepLocked; slug: "BossRaid_SweepLocked"; kind: "plain"; icon: "icon/padlock/slate"; implicitHeight: 88; Layout.fillWidth: true }
                    GameButton { widget: detail.boss.enter; slug: "Mode_Enter"; implicitHeight: 88; Layout.fillWidth: true }
                }
            }
        }
    }
}
