import kit
import "../combat"

GameScreen {
    slug: "WeekDungeon_4"
    close: panel.close
    opaque: true
    bar: [
        GameCost { widget: panel.blackToken },
        GameCost { widget: panel.tickets }
    ]

    GameRow {
        anchors.fill: parent
        spacing: 24

        GameCard {
            icon: "icon/dungeon-gate/purple"
            slug: "WeekDungeon_4"
            spacing: 28
            Layout.fillWidth: false
            Layout.preferredWidth: 560
            Layout.fillHeight: true

            GameSpacer { Layout.fillHeight: true }
            GameImage { picture: "icon/dungeon-gate/purple"; size: 320; Layout.alignment: Qt.AlignHCenter }
            GameSpacer { Layout.fillHeight: true }
            GameNote { slug: "Weekly_Rules" }
            GameNote { slug: "Weekly_Reset" }
            GameSpacer { Layout.fillHeight: true }
        }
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
                spacing: 24

                GameRow {
                    spacing: 56
                    Layout.fillWidth: false
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 12

                    EnemyTile { widget: detail.widget.enemy; size: 190; Layout.alignment: Qt.AlignBottom }
                    EnemyTile { widget: detail.widget.boss; size: 260 }
                }
                GameStat { icon: "icon/crossed-swords/red"; slug: "Mode_RecommendedPower"; value: detail.widget.t_Recommend_CP }
                GameStat { icon: "icon/crossed-swords/gold"; slug: "Mode_OwnPower"; value: detail.widget.t_My_CP }
                GameCard {
                    slug: "Mode_Rewards"
                    kind: "well"

                    WeeklyRewards { widget: detail.widget.rewards; tileSize: 110; size: Theme.normal; spacing: 24 }
                }
                GameSpacer { Layout.fillHeight: true }
                GameButton { widget: detail.widget.enter; slug: "Mode_Enter"; implicitHeight: 104; Layout.fillWidth: true }
            }
            GameCard {
                anchors.fill: parent
                widget: panel.top

                GameImage { picture: "icon/laurel-crown/gold"; size: 240; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 200 }
                GameTitle { slug: "Weekly_AllCleared"; wrap: true; centered: true }
            }
        }
    }
}
