import kit

GameWindow {
    readonly property QtObject theme: panel.theme

    slug: "FOG_Title"
    frameWidth: 1500
    frameHeight: 840

    component Bonus: GameCard {
        id: card

        property QtObject image
        property QtObject bonus

        kind: "well"
        Layout.preferredWidth: 400

        GameRow {
            GameImage { widget: card.image; size: 52 }
            GameText { widget: card.bonus }
        }
    }

    GameRow {
        spacing: 24
        Layout.fillHeight: true

        GameColumn {
            widget: panel.menu
            Layout.fillHeight: true
            Layout.minimumWidth: 480
            Layout.maximumWidth: 480

            GameList {
                widget: panel.menu.themes

                GameListRow {
                    widget: row

                    GameTile { background: row.background; image: row.image; size: 72 }
                    GameText { widget: row.t_Name; size: Theme.small; bold: true }
                    GameRow {
                        widget: row.levelLock
                        spacing: 8

                        GameImage { picture: "icon/padlock/gold"; size: 32 }
                        GameText { widget: row.levelLock.t_ConditionLevel; size: Theme.tiny; tone: Theme.muted }
                    }
                }
            }
        }
        GameColumn {
            Layout.fillHeight: true

            GameCard {
                widget: theme
                Layout.fillHeight: true

                GameImage { widget: theme.theme_Icon; size: 170; Layout.alignment: Qt.AlignHCenter }
                GameTitle { widget: theme.t_Name; size: Theme.title; centered: true }
                GameNote { widget: theme.t_Descript; centered: true }
                GameBar { widget: theme.expBar; label: theme.t_Level; implicitHeight: 44 }
                GameRow {
                    Bonus { title: theme.t_PrevLevel; image: theme.prevAbilityIcon; bonus: theme.t_PrevAbility }
                    GameImage { picture: "icon/ui-next/green"; size: 44 }
                    Bonus { title: theme.t_NextLevel; image: theme.nextAbilityIcon; bonus: theme.t_NextAbility }
                }
                GameCost { slug: "Growth_Price"; icon: "icon/two-coins/gold"; value: theme.t_ConsomeGold; implicitWidth: 320 }
            }
            GameRow {
                GameButton { widget: panel.batchSetting; slug: "FOG_BatchTitle"; kind: "plain" }
                GameButton { widget: panel.autoBatch; slug: "FOG_AutoBatch"; kind: "secondary" }
                GameSpacer {
                }
                GameButton { widget: panel.levelUp; slug: "Growth_LevelUp" }
            }
        }
    }
}
