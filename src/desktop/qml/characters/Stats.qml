import kit

GameWindow {
    slug: "Status_Title"
    frameWidth: 1760
    frameHeight: 960

    GameRow {
        spacing: 24
        Layout.fillHeight: true

        GameColumn {
            spacing: 8
            Layout.fillHeight: true
            Layout.preferredWidth: 900
            Layout.maximumWidth: 900

            GameRow {
                Layout.bottomMargin: 6

                GameTitle { widget: panel.t_Level; size: Theme.large }
                GameCost { slug: "Status_Points"; icon: "icon/ui-star/gold"; value: panel.t_StatPoint; implicitWidth: 320 }
            }
            GameRepeater {
                widget: panel.stats

                GameListRow {
                    widget: row
                    implicitHeight: 104

                    GameImage { widget: row.icon; size: 72 }
                    GameColumn {
                        spacing: 0

                        GameText { widget: row.t_Name; bold: true }
                        GameText { widget: row.t_Raises; size: Theme.tiny; tone: Theme.muted }
                    }
                    GameButton { widget: row.minus; icon: "icon/ui-minus/white"; kind: "plain" }
                    GameText {
                        widget: row.t_Status
                        bold: true
                        centered: true
                        Layout.minimumWidth: 150
                        Layout.maximumWidth: 150
                    }
                    GameButton { widget: row.plus; icon: "icon/ui-plus/white"; kind: "confirm" }
                }
            }
            GameSpacer {
            }
            GameRow {
                GameButton { widget: panel.reset; slug: "Growth_Reset"; kind: "danger" }
                GameSpacer {
                }
                GameButton { widget: panel.cancel; slug: "Common_Cancel"; kind: "plain" }
                GameButton { widget: panel.apply; slug: "Status_Apply" }
            }
        }
        GameCard {
            kind: "well"
            Layout.fillHeight: true

            GameStat { icon: "icon/crossed-swords/gold"; slug: "CharacterSelect_25"; value: panel.t_CombatPower; size: 34 }
            GameDivider {
            }
            GameList {
                widget: panel.abilitys
                spacing: 9

                AbilityLine {
                }
            }
        }
    }
}
