import kit

// The guild window's first tab, the player's own guild: its standing on the left, its texts in the middle, the
// ways into its windows on the right.
GameItem {
    anchors.fill: parent

    component Line: GameRow {
        property string caption
        property QtObject shown

        spacing: 16

        // A column of the same width on every line, so that the values line up.
        GameText { slug: caption; tone: Theme.muted; size: Theme.small; Layout.fillWidth: false; Layout.preferredWidth: 170 }
        GameText { widget: shown; bold: true }
    }
    component Board: GameCard {
        property QtObject shown

        kind: "well"
        spacing: 6
        Layout.fillHeight: true

        GameText { widget: shown; size: Theme.small; wrap: true; Layout.fillHeight: true; verticalAlignment: Text.AlignTop }
    }

    GameRow {
        anchors.fill: parent
        spacing: 24

        GameCard {
            highlighted: true
            spacing: 18
            Layout.fillWidth: false
            Layout.preferredWidth: 560
            Layout.fillHeight: true

            GameRow {
                spacing: 24

                GameImage {
                    picture: "skin/round/navy"
                    size: 150
                    Layout.fillWidth: false

                    GameImage { anchors.centerIn: parent; widget: panel.symbol; size: 104 }
                }
                GameColumn {
                    spacing: 6

                    GameText { widget: panel.t_GuildName; size: Theme.title; bold: true; tone: Theme.gold }
                    GameText { widget: panel.t_Level; size: Theme.large; bold: true }
                }
            }
            GameBar { widget: panel.expBar; label: panel.t_Exp; tone: Theme.experience; implicitHeight: 44 }
            GameDivider {}
            Line { caption: "GuildMine_Rank"; shown: panel.t_Rank }
            Line { caption: "GuildMine_Master"; shown: panel.t_Master }
            Line { caption: "GuildMine_Members"; shown: panel.t_MemberCount }
            Line { caption: "GuildMine_Fame"; shown: panel.t_Fame }
            GameSpacer { Layout.fillHeight: true }
            GameButton { widget: panel.benefits; slug: "GuildMine_Benefits"; kind: "secondary"; icon: "icon/winged-shield/gold"; Layout.fillWidth: true }
            GameButton { widget: panel.quit; label: panel.quit.t_Label; kind: "danger"; Layout.fillWidth: true }
        }
        GameColumn {
            spacing: 16
            Layout.fillHeight: true

            GameRow {
                spacing: 16
                Layout.fillHeight: true

                GameColumn {
                    spacing: 8
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1

                    GameRow {
                        GameTitle { slug: "GuildMine_Notice" }
                        GameButton { widget: panel.notice; slug: "GuildMine_WriteNotice"; kind: "plain"; icon: "icon/quill-ink/white"; Layout.maximumWidth: 260 }
                    }
                    Board { shown: panel.t_Notice }
                }
                GameColumn {
                    spacing: 8
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1

                    GameRow {
                        GameTitle { slug: "GuildMine_Introduce" }
                        GameButton { widget: panel.introduce; slug: "GuildMine_WriteIntroduce"; kind: "plain"; icon: "icon/quill-ink/white"; Layout.maximumWidth: 260 }
                    }
                    Board { shown: panel.t_Introduce }
                }
            }
            GameRow {
                spacing: 16
                Layout.fillHeight: true

                GameColumn {
                    spacing: 8
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1

                    GameTitle { slug: "GuildMine_Log" }
                    Board { shown: panel.t_GuildLog }
                }
                GameColumn {
                    spacing: 8
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1

                    GameTitle { slug: "GuildMine_RewardLog" }
                    Board { shown: panel.t_RewardLog }
                }
            }
        }
        GameColumn {
            spacing: 12
            Layout.fillWidth: false
            Layout.preferredWidth: 380
            Layout.alignment: Qt.AlignTop

            GameButton { widget: panel.settings; slug: "GuildMine_Settings"; kind: "secondary"; icon: "icon/gears/white"; Layout.fillWidth: true }
            GameButton { widget: panel.donation; slug: "GuildMine_Donation"; icon: "icon/two-coins/white"; Layout.fillWidth: true }
            GameButton { widget: panel.attend; slug: "GuildMine_Attend"; kind: "secondary"; icon: "icon/calendar/white"; Layout.fillWidth: true }
            GameButton { widget: panel.reward; slug: "GuildMine_Reward"; kind: "special"; icon: "icon/present/white"; Layout.fillWidth: true }
            GameButton { widget: panel.rewardLock; label: panel.rewardLock.t_Time; kind: "plain"; icon: "icon/padlock/slate"; Layout.fillWidth: true }
        }
    }
}
