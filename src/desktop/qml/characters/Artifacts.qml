import kit

GameWindow {
    readonly property string diamond: "icon/cut-diamond/ice"

    slug: "Artifact_Title"
    frameWidth: 1820
    frameHeight: 960

    GameRow {
        spacing: 20
        Layout.fillHeight: true

        GameCard {
            kind: "well"
            spacing: 8
            Layout.fillHeight: true
            Layout.minimumWidth: 470
            Layout.maximumWidth: 470

            GameRow {
                Item {
                    implicitWidth: 104
                    implicitHeight: 104

                    GameImage { anchors.fill: parent; widget: panel.synergyGradeIcon }
                    Flourish { widget: panel.synergyEffect }
                }
                GameColumn {
                    spacing: 2

                    GameTitle { widget: panel.t_SynergyName; size: Theme.normal }
                    GameStat { slug: "Artifact_Synergies"; value: panel.t_SynergyLevel; size: 24 }
                    GameRow {
                        spacing: 6

                        GameText { slug: "Artifact_TotalLevel"; size: 24; tone: Theme.muted }
                        GameText { widget: panel.t_TotalLevel; size: 24; bold: true; Layout.fillWidth: false }
                        GameText { content: "/"; size: 24; tone: Theme.muted; Layout.fillWidth: false }
                        GameText { widget: panel.t_MaxLevel; size: 24; tone: Theme.muted; Layout.fillWidth: false }
                    }
                }
            }
            GameDivider {
            }
            GameList {
                widget: panel.synergies
                spacing: 6

                GameListRow {
                    widget: row
                    implicitHeight: 60

                    GameText { widget: row.t_LevelCondition; size: 24; bold: true; Layout.fillWidth: false }
                    GameText { widget: row.t_SynergyAbility; size: 24; horizontalAlignment: Text.AlignRight }
                }
            }
        }
        GameColumn {
            Layout.fillHeight: true

            GameGrid {
                widget: panel.cards
                columns: 2
                cellHeight: 160

                ArtifactCard {
                }
            }
            GameRow {
                GameCost { widget: panel.diamonds; implicitWidth: 260 }
                GameSpacer {
                }
                PricedButton {
                    widget: panel.exceedReturn
                    slug: "Artifact_Return"
                    currency: diamond
                    price: panel.exceedReturn.t_ExceedReturn
                    hue: "green"
                }
                PricedButton { widget: panel.summonOne; slug: "Artifact_SummonOne"; currency: diamond; priceText: "500" }
                PricedButton {
                    widget: panel.summonEleven
                    slug: "Artifact_SummonEleven"
                    currency: diamond
                    priceText: "5,000"
                    hue: "purple"
                }
            }
        }
    }
}
