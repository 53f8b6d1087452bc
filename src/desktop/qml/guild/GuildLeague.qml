import kit

// The guild window's league tab, the guild league's lobby: the guild's standing and tier on the left, the
// player's season, the day's matches, the fighter and the way in on the right.
GameItem {
    anchors.fill: parent

    GameRow {
        anchors.fill: parent
        spacing: 24

        GameTabs {
            vertical: true
            rows: 2
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignTop

            GameTab { widget: panel.tabs.lobbyTab; slug: "GuildPVP_Lobby"; icon: "icon/crossed-swords/red"; implicitWidth: 260 }
            GameTab { widget: panel.tabs.rankingTab; slug: "GuildPVP_Ranking"; icon: "icon/podium/gold"; implicitWidth: 260 }
        }
        GameItem {
            Layout.fillWidth: true
            Layout.fillHeight: true

            // The standings' panel, in the lobby's place while its tab is chosen.
            GameHost { anchors.fill: parent; widget: panel }

            GameItem {
                widget: panel.lobby
                anchors.fill: parent

                GameRow {
                    anchors.fill: parent
                    spacing: 24

                    GameCard {
                        slug: "GuildPVP_Points"
                        icon: "icon/laurels/gold"
                        spacing: 22
                        Layout.fillHeight: true
                        Layout.maximumWidth: 560

                        GameImage { widget: panel.lobby.tierIcon; size: 220; Layout.alignment: Qt.AlignHCenter }
                        GameText { widget: panel.lobby.t_TierName; size: Theme.title; bold: true; tone: Theme.gold; centered: true }
                        GameText { widget: panel.lobby.t_GuildName; size: Theme.large; centered: true; mayElide: true }
                        GameCard {
                            kind: "well"
                            spacing: 10

                            GameStat { icon: "icon/podium/gold"; slug: "GuildPVP_Rank"; value: panel.lobby.t_Rank }
                            GameStat { icon: "icon/laurels/gold"; slug: "GuildPVP_Points"; value: panel.lobby.t_Points }
                        }
                        GameButton { widget: panel.lobby.ranking; slug: "GuildPVP_Ranking"; kind: "secondary"; icon: "icon/podium/gold" }
                        GameSpacer { Layout.fillHeight: true }
                    }
                    GameCard {
                        slug: "GuildPVP_Lobby"
                        icon: "icon/crossed-swords/red"
                        highlighted: true
                        spacing: 22
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        GameStat { icon: "icon/crossed-swords/silver"; slug: "PVP_Season"; value: panel.lobby.t_MySeasonRecord }
                        GameCard {
                            kind: "well"
                            spacing: 8

                            GameNote { slug: "GuildPVP_RuleMatches" }
                            GameNote { slug: "GuildPVP_RuleResult" }
                            GameNote { slug: "GuildPVP_RuleOpponent" }
                            GameNote { slug: "GuildPVP_RuleReset" }
                        }
                        GameSpacer { Layout.fillHeight: true }
                        GameRow {
                            spacing: 24

                            GameStat { icon: "icon/hourglass/ice"; slug: "PVP_Remaining"; value: panel.lobby.t_RemainingCount }
                            GameRow {
                                spacing: 10
                                GameText { slug: "PVP_Price"; tone: Theme.muted; Layout.fillWidth: false }
                                GameImage { widget: panel.lobby.priceIcon; picture: "icon/cut-diamond/blue"; size: 44 }
                                GameText { widget: panel.lobby.t_ConsomeAmount; bold: true; Layout.fillWidth: false }
                            }
                        }
                        GameRow {
                            spacing: 24

                            GameStat { icon: "icon/visored-helm/steel"; slug: "PVP_Fighter"; value: panel.lobby.t_Fighter }
                            GameButton { widget: panel.lobby.fighter; slug: "PVP_ChooseFighter"; kind: "secondary"; Layout.maximumWidth: 360 }
                        }
                        GameRow {
                            spacing: 24

                            GameToggle { widget: panel.lobby.auto; slug: "PVP_Auto"; box: true; Layout.maximumWidth: 360 }
                            GameButton { widget: panel.lobby.matching; slug: "PVP_Match"; icon: "icon/sword-clash/white"; implicitHeight: 104; Layout.fillWidth: true }
                            GameButton { widget: panel.lobby.match; slug: "PVP_Match"; icon: "icon/sword-clash/white"; implicitHeight: 104; Layout.fillWidth: true }
                            GameButton { widget: panel.lobby.locked; slug: "PVP_Locked"; kind: "plain"; icon: "icon/padlock/slate"; implicitHeight: 104; Layout.fillWidth: true }
                        }
                    }
                }
            }
        }
    }
}
