import QtQuick
import kit

// The account boards: a tab a board on the left, the own place above a page of ten on the right.
GameScreen {
    slug: "Ranking_Title"
    opaque: true

    component Entry: GameRow {
        property QtObject entry
        property QtObject place: entry.t_rank

        spacing: 20

        GameText { widget: place; size: Theme.large; tone: Theme.gold; bold: true; Layout.minimumWidth: 150; Layout.maximumWidth: 150 }
        GameColumn {
            spacing: 0

            GameText { widget: entry.t_Nickname; bold: true }
            GameText { widget: entry.t_GuildName; size: Theme.small }
        }
    }

    GameRow {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 24

        GameTabs {
            vertical: true
            rows: 7
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignTop

            GameTab { widget: panel.tabs.familyLevel; slug: "Ranking_Tab0"; icon: "icon/family-tree/gold"; implicitWidth: 300 }
            GameTab { widget: panel.tabs.familyPower; slug: "Ranking_Tab1"; icon: "icon/crossed-swords/gold"; implicitWidth: 300 }
            GameTab { widget: panel.tabs.characterLevel; slug: "Ranking_Tab2"; icon: "icon/upgrade/green"; implicitWidth: 300 }
            GameTab { widget: panel.tabs.characterPower; slug: "Ranking_Tab3"; icon: "icon/crossed-swords/red"; implicitWidth: 300 }
            GameTab { widget: panel.tabs.attack; slug: "Ranking_Tab4"; icon: "icon/broadsword/red"; implicitWidth: 300 }
            GameTab { widget: panel.tabs.defence; slug: "Ranking_Tab5"; icon: "icon/shield/steel"; implicitWidth: 300 }
            GameTab { widget: panel.tabs.health; slug: "Ranking_Tab6"; icon: "icon/heart-plus/red"; implicitWidth: 300 }
        }
        GameColumn {
            Layout.fillHeight: true
            spacing: 16

            GameCard {
                widget: panel.own
                kind: "well"
                highlighted: true

                GameRow {
                    Entry { entry: panel.own; place: panel.own.t_Rank; Layout.fillWidth: true }
                    GameColumn {
                        spacing: 0
                        Layout.maximumWidth: 320

                        GameText { widget: panel.own.t_ScoreType; size: Theme.small; tone: Theme.muted; horizontalAlignment: Text.AlignRight }
                        GameText { widget: panel.own.t_Score; size: Theme.large; bold: true; horizontalAlignment: Text.AlignRight }
                    }
                }
            }
            GameList {
                widget: panel.rows
                Layout.fillHeight: true
                spacing: 8
                emptySlug: "Ranking_Empty"

                GameListRow {
                    widget: row
                    implicitHeight: 96

                    Entry { entry: row; Layout.fillWidth: true }
                    GameColumn {
                        spacing: 0
                        Layout.maximumWidth: 320

                        GameText { widget: row.t_scoreTitle; size: Theme.small; tone: Theme.muted; horizontalAlignment: Text.AlignRight }
                        GameText { widget: row.t_score; size: Theme.large; bold: true; horizontalAlignment: Text.AlignRight }
                    }
                }
            }
            GameRow {
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: false
                spacing: 40

                GameIconButton { widget: panel.prev; icon: "icon/ui-left/white" }
                GameIconButton { widget: panel.next; icon: "icon/ui-right/white" }
            }
        }
    }
}
