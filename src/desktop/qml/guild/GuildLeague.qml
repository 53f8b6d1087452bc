import kit

// The guild league's lobby: the guild's standing and tier on the left, the player's season, the day's matches,
// the fighter and the way in on the right.
GameScreen {
    slug: "GuildPVP_Title"
    close: panel.close
    opaque: true

    GameRow {
        anchors.fill: parent
        spacing: 24

        GameTabs {
            vertical: true
            rows: 1
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignTop

            GameTab { widget: panel.popup.tabs.lobbyTab; slug: "GuildPVP_Lobby"; icon: "icon/crossed-swords/red"; implicitWidth: 260 }
        }
        GameItem {
            widget: panel.popup.lobby
            Layout.fillWidth: true
            Layout.fillHeight: true

            GameRow {
                anchors.fill: parent
                spacing: 24

                GameCard {
                    slug: "GuildPVP_Points"
                    icon: "icon/laurels/gold"
                    spacing: 22
                    Layout.fillHeight: true
                    Layout.maximumWidth: 560

                    GameImage { widget: panel.popup.lobby.tierIcon; size: 220; Layout.alignment: Qt.AlignHCenter }
                    GameText { widget: panel.popup.lobby.t_TierName; size: Theme.title; bold: true; tone: Theme.gold; centered: true }
                    GameText { widget: panel.popup.lobby.t_GuildName; size: Theme.large; centered: true; mayElide: true }
                    GameCard {
                        kind: "well"
                        spacing: 10

                        GameStat { icon: "icon/podium/gold"; slug: "GuildPVP_Rank"; value: panel.popup.lobby.t_Rank }
                        GameStat { icon: "icon/laurels/gold"; slug: "GuildPVP_Points"; value: panel.popup.lobby.t_Points }
                    }
                    GameButton { widget: panel.popup.lobby.ranking; slug: "GuildPVP_Ranking"; kind: "secondary"; icon: "icon/podium/gold" }
                    GameSpacer { Layout.fillHeight: true }
                }
                GameCard {
                    slug: "GuildPVP_Lobby"
                    icon: "icon/crossed-swords/red"
                    highlighted: true
                    spacing: 22
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    GameStat { icon: "icon/crossed-swords/silver"; slug: "PVP_Season"; value: panel.popup.lobby.t_MySeasonRecord }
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

                        GameStat { icon: "icon/hourglass/ice"; slug: "PVP_Remaining"; value: panel.popup.lobby.t_RemainingCount }
                        GameRow {
                            spacing: 10
                            GameText { slug: "PVP_Price"; tone: Theme.muted; Layout.fillWidth: false }
                            GameImage { widget: panel.popup.lobby.priceIcon; picture: "icon/cut-diamond/blue"; size: 44 }
                            GameText { widget: panel.popup.lobby.t_ConsomeAmount; bold: true; Layout.fillWidth: false }
                        }
                    }
                    GameRow {
                        spacing: 24

                        GameStat { icon: "icon/visored-helm/steel"; slug: "PVP_Fighter"; value: panel.popup.lobby.t_Fighter }
                        GameButton { widget: panel.popup.lobby.fighter; slug: "PVP_ChooseFighter"; kind: "secondary"; Layout.maximumWidth: 360 }
                    }
                    GameRow {
                        spacing: 24

                        GameToggle { widget: panel.popup.lobby.auto; slug: "PVP_Auto"; box: true; Layout.maximumWidth: 360 }
                        GameButton { widget: panel.popup.lobby.matching; slug: "PVP_Match"; icon: "icon/sword-clash/white"; implicitHeight: 104; Layout.fillWidth: true }
                        GameButton { widget: panel.popup.lobby.match; slug: "PVP_Match"; icon: "icon/sword-clash/white"; implicitHeight: 104; Layout.fillWidth: true }
                        GameButton { widget: panel.popup.lobby.locked; slug: "PVP_Locked"; kind: "plain"; icon: "icon/padlock/slate"; implicitHeight: 104; Layout.fillWidth: true }
                    }
                }
            }
        }
    }
}
