import QtQuick
import QtQuick.Layouts
import kit
import "../combat"

GameScreen {
    slug: "ExpDungeon_6"
    close: panel.close
    opaque: true

    GameRow {
        anchors.fill: parent
        spacing: 24

        GameCard {
            slug: "ExpDungeon_Floors"
            icon: "icon/human-target/gold"
            Layout.fillHeight: true

            GameList {
                widget: panel.floors
                spacing: 12
                Layout.fillWidth: true
                Layout.fillHeight: true

                GameListRow {
                    widget: row
                    implicitHeight: 104

                    GameImage { picture: "icon/human-target/gold"; size: 64 }
                    GameTitle { widget: row.t_Floor }
                    GameSpacer { Layout.fillWidth: true }
                    GameRow {
                        widget: row.levelLock
                        spacing: 8
                        Layout.fillWidth: false

                        GameImage { picture: "icon/padlock/gold"; size: 44 }
                        GameText { widget: row.levelLock.t_LevelLock; tone: Theme.muted; bold: true }
                    }
                }
            }
        }
        GameItem {
            widget: panel.popup
            implicitWidth: 640
            Layout.fillHeight: true

            GameCard {
                id: detail

                anchors.fill: parent
                widget: panel.detail
                title: widget.t_Title
                highlighted: true
                spacing: 22

                EnemyTile { widget: detail.widget.enemy; size: 220; Layout.alignment: Qt.AlignHCenter }
                GameStat { icon: "icon/crossed-swords/red"; slug: "Mode_RecommendedPower"; value: detail.widget.t_Recommend_CP }
                GameStat { icon: "icon/crossed-swords/gold"; slug: "Mode_OwnPower"; value: detail.widget.t_My_CP }
                GameNote { slug: "ExpDungeon_Rules" }
                GameSpacer { Layout.fillHeight: true }
                GameText { widget: detail.widget.t_RemainingCount; bold: true; centered: true; Layout.fillWidth: true }
                GameButton { widget: detail.widget.enter; slug: "Mode_Enter"; implicitHeight: 104; Layout.fillWidth: true }
            }
        }
    }
}
