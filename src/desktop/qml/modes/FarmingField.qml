import kit
import "../combat"

// The lobby of the farming field.
GameScreen {
    slug: "FarmingField_Title"
    close: panel.close
    opaque: true
    bar: GameCost { widget: panel.tickets }

    GameRow {
        anchors.fill: parent
        spacing: 24

        GameCard {
            slug: "FarmingField_LineUp"
            icon: "icon/wheat/gold"
            Layout.fillHeight: true
            spacing: 26

            GameRow {
                spacing: 30
                Layout.fillWidth: false
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 12

                GameRepeater {
                    widget: panel.enemySlots

                    EnemyTile { widget: row; size: 180 }
                }
            }
            GameCard {
                visible: Ui.show(panel.guardian).shown
                slug: "FarmingField_Guardian"
                kind: "well"

                GameRow {
                    spacing: 28

                    EnemyTile { widget: panel.guardian; size: 200 }
                    GameNote { slug: "FarmingField_Rules" }
                }
            }
            GameNote { visible: !Ui.show(panel.guardian).shown; slug: "FarmingField_Rules" }
            GameSpacer { Layout.fillHeight: true }
            GameCard {
                slug: "FarmingField_Yields"
                kind: "well"

                GameRow {
                    spacing: 22
                    Layout.fillWidth: false
                    Layout.alignment: Qt.AlignHCenter

                    GameRepeater {
                        widget: panel.yields

                        GameTile { widget: row; size: 120 }
                    }
                }
            }
        }
        GameItem {
            widget: panel.popup
            implicitWidth: 560
            Layout.fillHeight: true

            GameCard {
                anchors.fill: parent
                title: panel.t_Stage
                highlighted: true
                spacing: 22

                GameImage { picture: "icon/wheat/gold"; size: 150; Layout.alignment: Qt.AlignHCenter }
                GameStat { icon: "icon/crossed-swords/red"; slug: "Mode_RecommendedPower"; value: panel.t_Recommend_CP }
                GameStat { icon: "icon/crossed-swords/gold"; slug: "Mode_OwnPower"; value: panel.t_My_CP }
                GameNote { slug: "FarmingField_StageHint" }
                GameRow {
                    spacing: 16

                    GameButton { widget: panel.stage; slug: "FarmingField_ChangeStage"; kind: "secondary"; Layout.fillWidth: true }
                    GameButton { widget: panel.upgrade; slug: "FarmingField_Craft"; kind: "plain"; Layout.fillWidth: true }
                }
                GameSpacer { Layout.fillHeight: true }
                GameButton { widget: panel.enter; slug: "Mode_Enter"; implicitHeight: 104; Layout.fillWidth: true }
            }
        }
    }
}
