import QtQuick
import kit

// The guild window's war tab, the guild war's lobby: the stage and the way in on the left, the war's board on
// the right.
GameItem {
    anchors.fill: parent

    GameRow {
        anchors.fill: parent
        spacing: 24

        GameCard {
            title: panel.t_Stage
            icon: "icon/swords-power/red"
            highlighted: true
            spacing: 14
            Layout.fillHeight: true
            Layout.maximumWidth: 620

            GameImage { picture: "icon/castle/red"; size: 128; Layout.alignment: Qt.AlignHCenter }
            GameStat { icon: "icon/crossed-swords/red"; slug: "Mode_RecommendedPower"; value: panel.t_Recommend_CP }
            GameStat { icon: "icon/crossed-swords/gold"; slug: "Mode_OwnPower"; value: panel.t_My_CP }
            GameStat { icon: "icon/hourglass/ice"; slug: "GuildWar_Entries"; value: panel.t_Count }
            GameNote { slug: "GuildWar_Rules" }
            GameSpacer { Layout.fillHeight: true }
            GameButton { widget: panel.stage; slug: "GuildWar_ChangeStage"; kind: "secondary"; Layout.fillWidth: true }
            GameRow {
                spacing: 16

                GameButton { widget: panel.practice; slug: "GuildWar_Practice"; kind: "plain"; implicitHeight: 104; Layout.fillWidth: true }
                GameButton { widget: panel.enter; slug: "GuildWar_Enter"; implicitHeight: 104; Layout.fillWidth: true }
            }
        }
        GameColumn {
            spacing: 16
            Layout.fillHeight: true

            GameCard {
                slug: "GuildWar_MyGuild"
                icon: "icon/podium/gold"
                kind: "well"

                GameRow {
                    spacing: 24

                    GameText { widget: panel.t_Rank; size: Theme.large; bold: true; tone: Theme.gold }
                    GameText { widget: panel.t_Score; size: Theme.large; bold: true; horizontalAlignment: Text.AlignRight }
                }
            }
            GameTabs {
                Layout.fillWidth: false

                GameTab { widget: panel.tabs.top; slug: "GuildWar_Top"; icon: "icon/podium/gold"; implicitWidth: 320 }
                GameTab { widget: panel.tabs.states; slug: "GuildWar_Members"; icon: "icon/backup/white"; implicitWidth: 320 }
            }
            GuildBoardPages { page: panel; Layout.fillHeight: true }
        }
    }
}
