import kit
import "../combat"
import "../social"

GameScreen {
    slug: "SkyTower_6"
    close: panel.close
    opaque: true
    bar: GameCost { widget: panel.tickets }

    GameRow {
        anchors.fill: parent
        spacing: 24

        ModeBoard { widget: panel.board }
        GameCard {
            slug: "SkyTower_Floors"
            icon: "icon/white-tower/ice"
            Layout.fillHeight: true

            GameRepeater {
                widget: panel.floors

                GameListRow {
                    widget: row
                    implicitHeight: 120

                    GameTitle { widget: row.t_Floor }
                    GameText { widget: row.t_Difficulty; bold: true; Layout.maximumWidth: 110 }
                    TowerRewards { widget: row.rewards; tileSize: 88; Layout.minimumWidth: 370; Layout.maximumWidth: 370 }
                }
            }
        }
        GameItem {
            widget: panel.popup
            implicitWidth: 540
            Layout.fillHeight: true

            GameCard {
                id: detail

                anchors.fill: parent
                widget: panel.detail
                title: widget.t_Title
                highlighted: true
                spacing: 22

                GameRow {
                    spacing: 40
                    Layout.fillWidth: false
                    Layout.alignment: Qt.AlignHCenter

                    EnemyTile { widget: detail.widget.enemy; size: 160; Layout.alignment: Qt.AlignBottom }
                    EnemyTile { widget: detail.widget.boss; size: 220 }
                }
                GameStat { icon: "icon/crossed-swords/red"; slug: "Mode_RecommendedPower"; value: detail.widget.t_Recommend_CP }
                GameStat { icon: "icon/crossed-swords/gold"; slug: "Mode_OwnPower"; value: detail.widget.t_My_CP }
                GameCard {
                    slug: "Mode_Rewards"
                    kind: "well"

                    TowerRewards { widget: detail.widget.rewards }
                }
                GameNote { slug: "SkyTower_Rules" }
                GameSpacer { Layout.fillHeight: true }
                GameButton { widget: detail.widget.enter; slug: "Mode_Enter"; implicitHeight: 104; Layout.fillWidth: true }
            }
            GameCard {
                anchors.fill: parent
                widget: panel.top

                GameImage { picture: "icon/laurel-crown/gold"; size: 240; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 200 }
                GameTitle { slug: "SkyTower_1"; wrap: true; centered: true }
            }
        }
    }
}
