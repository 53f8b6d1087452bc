import QtQuick
import QtQuick.Layouts
import kit
import "../combat"
import "../social"

// The lobby of the Tower of Trials: the board, the next floor, and the sweep back up to the best floor.
GameScreen {
    slug: "LimitTower_0"
    close: panel.close
    opaque: true
    bar: GameCost { image: panel.limitlessImage; value: panel.t_LimitlessToken; slug: "Trials_Held" }

    GameRow {
        anchors.fill: parent
        spacing: 24

        ModeBoard { widget: panel.board }
        GameItem {
            widget: panel.popup
            Layout.fillWidth: true
            Layout.fillHeight: true

            GameCard {
                id: detail

                anchors.fill: parent
                widget: panel.detail
                title: widget.t_Title
                highlighted: true
                spacing: 22

                GameRow {
                    spacing: 60
                    Layout.fillWidth: false
                    Layout.alignment: Qt.AlignHCenter

                    EnemyTile { widget: detail.widget.enemy; size: 180; Layout.alignment: Qt.AlignBottom }
                    EnemyTile { widget: detail.widget.boss; size: 230 }
                }
                GameRow {
                    spacing: 40

                    GameColumn {
                        spacing: 6

                        GameStat { icon: "icon/crossed-swords/red"; slug: "Mode_RecommendedPower"; value: detail.widget.t_Recommend_CP }
                        GameStat { icon: "icon/crossed-swords/gold"; slug: "Mode_OwnPower"; value: detail.widget.t_My_CP }
                        GameStat { icon: "icon/stone-tower/gold"; slug: "Trials_Best"; value: panel.t_MaxFloor }
                    }
                    GameCard {
                        slug: "Mode_Rewards"
                        kind: "well"
                        Layout.fillWidth: false

                        GameTile { widget: detail.widget.reward; size: 120; Layout.alignment: Qt.AlignHCenter }
                    }
                }
                GameNote { slug: "Trials_Rules" }
                GameSpacer { Layout.fillHeight: true }
                GameRow {
                    spacing: 24

                    GameButton { widget: detail.widget.sweep; slug: "Trials_Sweep"; kind: "secondary"; implicitHeight: 104; Layout.fillWidth: true }
                    GameButton { widget: detail.widget.enter; slug: "Mode_Enter"; implicitHeight: 104; Layout.fillWidth: true }
                }
            }
            GameCard {
                anchors.fill: parent
                widget: panel.top

                GameImage { picture: "icon/laurel-crown/gold"; size: 240; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 200 }
                GameTitle { slug: "Trials_Top"; wrap: true; centered: true }
                GameStat {
                    icon: "icon/stone-tower/gold"
                    slug: "Trials_Best"
                    value: panel.t_MaxFloor
                    Layout.fillWidth: false
                    Layout.preferredWidth: 420
                    Layout.alignment: Qt.AlignHCenter
                }
            }
        }
    }
}
