import kit

GameWindow {
    id: window

    title: panel.t_Level
    frameWidth: 1560

    GameRow {
        GameText { slug: "POG_StageLabel"; tone: Theme.muted; Layout.fillWidth: false }
        GameText { widget: panel.t_MaxLevel; tone: Theme.gold; bold: true }
        GameCost { widget: panel.gold; implicitWidth: 300 }
        GameTabs {
            Layout.maximumWidth: 440

            GameRepeater {
                widget: panel.multiples

                GameTab { widget: row }
            }
        }
    }
    GameRow {
        GameRepeater {
            widget: panel.lines

            GameCard {
                widget: row
                Layout.preferredWidth: 300

                Item {
                    implicitHeight: 190
                    Layout.fillWidth: true

                    GameImage { anchors.centerIn: parent; picture: "skin/glow/gold"; size: 240; opacity: 0.4 }
                    GameImage { anchors.centerIn: parent; widget: row.icon; size: 150 }
                    Flourish { widget: row.effect }
                }
                GameTitle { widget: row.t_Name; size: Theme.large; centered: true }
                GameText { widget: row.t_AbilityValue; size: Theme.title; tone: Theme.good; bold: true; centered: true }
                GameText { widget: row.t_Total; size: Theme.tiny; tone: Theme.muted; centered: true }
                GameBar { widget: row.progress; label: row.t_Level; tone: Theme.experience; implicitHeight: 40 }
                PricedButton {
                    widget: row.levelUp
                    slug: "Growth_LevelUp"
                    currency: "icon/two-coins/gold"
                    price: row.levelUp.t_ConsomeGold
                    Layout.fillWidth: true
                }
                GameButton { widget: row.max; slug: "Growth_Max"; kind: "plain"; implicitHeight: 116; Layout.fillWidth: true }
            }
        }
    }
    GameNote { slug: "POG_Hint"; centered: true }
    Flourish { parent: window.body; widget: panel.stageUpEffect; size: 900 }
}
