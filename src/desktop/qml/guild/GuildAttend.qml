import kit

// A `game::GuildDonationManager`'s attendance window: the day's reward, and the time to the next one.
GameWindow {
    slug: "GuildAttend_Title"
    frameWidth: 900
    spacing: 18

    GameNote { slug: "GuildAttend_Note" }
    GameCard {
        slug: "GuildAttend_Reward"
        spacing: 12

        GameStat { icon: "icon/vertical-banner/blue"; slug: "GuildDonation_Point"; value: panel.t_GuildPoint }
        GameStat { icon: "icon/two-coins/gold"; slug: "GuildAttend_Gold"; value: panel.t_Gold }
    }
    GameRow {
        spacing: 12

        GameText { slug: "GuildAttend_Next"; tone: Theme.muted; Layout.fillWidth: false }
        GameText { widget: panel.countdown.t_Time; bold: true; tone: Theme.gold }
    }
    GameButton { widget: panel.attend; slug: "GuildAttend_Attend"; kind: "primary"; Layout.fillWidth: true }
    GameButton { widget: panel.attendLock; slug: "GuildAttend_Done"; icon: "icon/ui-check/white"; kind: "plain"; Layout.fillWidth: true }
}
