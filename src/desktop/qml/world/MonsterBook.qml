import QtQuick
import kit
import "../characters"

GameWindow {
    slug: "MonsterBook_Title"
    frameWidth: 1640
    frameHeight: 960

    GameRow {
        spacing: 28
        Layout.fillHeight: true

        GameList {
            widget: panel.themes
            spacing: 2
            implicitWidth: 330
            Layout.fillWidth: false

            GameListRow {
                widget: row
                dotInset: 20

                GameImage { widget: row.image; size: 52 }
                GameText { widget: row.label; size: 28; bold: true }
            }
        }
        GameColumn {
            Layout.fillHeight: true

            GameRow {
                GameTitle { widget: panel.t_ThemeTitle; size: Theme.large }
                GameBar {
                    widget: panel.themeBar
                    label: panel.t_ThemeBar
                    tone: Theme.experience
                    implicitWidth: 620
                    implicitHeight: 42
                    Layout.fillWidth: false
                }
            }
            GameList {
                widget: panel.enemies
                emptySlug: "MonsterBook_Empty"

                GameListRow {
                    widget: row
                    spacing: 22

                    GameTile {
                        image: row.image
                        check: row.check
                        size: 124

                        Flourish { widget: row.rewardEffect }
                    }
                    GameColumn {
                        spacing: 6

                        GameRow {
                            GameText { widget: row.t_Name; size: 32; bold: true }
                            GameText {
                                widget: row.t_CompleteOption
                                size: 24
                                tone: Ui.show(row.check).shown ? Theme.good : Theme.info
                                horizontalAlignment: Text.AlignRight
                            }
                        }
                        GameStat { label: row.t_KillCountTitle; value: row.t_KillCount; image: null; size: 24 }
                        GameBar { widget: row.monsterBar; label: row.t_MonsterBar; implicitHeight: 30 }
                    }
                    GameButton { widget: row.reward; slug: "Quest_Claim"; icon: "icon/cut-diamond/ice"; kind: "confirm" }
                    GameButton { widget: row.walk; slug: "MonsterBook_Walk"; icon: "icon/run/white"; kind: "secondary" }
                }
            }
        }
    }
}
