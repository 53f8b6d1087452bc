import QtQuick
import kit

GameWindow {
    slug: "Quest_Complete"
    frameWidth: 860
    popup: panel.textsTransform

    GameItem { widget: panel.boader; implicitHeight: 1 }
    GameText { widget: panel.t_QuestName; size: Theme.large; bold: true; centered: true }
    GameCard {
        kind: "well"

        GameStat { widget: panel.exp; icon: "icon/upgrade/green"; slug: "Quest_Exp"; size: 32 }
        GameStat { widget: panel.gold; icon: "icon/two-coins/gold"; slug: "Quest_Gold"; size: 32 }
        GameStat { widget: panel.skillPoint; icon: "icon/star-formation/blue"; slug: "Quest_SkillPoint"; size: 32 }
        GameColumn {
            widget: panel.classGrade
            spacing: 0

            GameImage { picture: "icon/rank-3/gold"; size: 150; Layout.alignment: Qt.AlignHCenter }
            GameTitle { widget: panel.classGrade.label; size: Theme.huge; centered: true }
        }
        GameRow {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false

            GameRepeater {
                widget: panel.pieces

                GameTile { widget: row }
            }
            GameRepeater {
                widget: panel.items

                GameTile { widget: row }
            }
        }
    }
    GameText { widget: panel.t_AutoReward; size: Theme.small; tone: Theme.gold; centered: true }
    GameButton { widget: panel.confirm; slug: "Quest_Claim"; implicitWidth: 340; Layout.alignment: Qt.AlignHCenter }
}
