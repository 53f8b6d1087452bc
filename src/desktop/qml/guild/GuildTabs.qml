import kit

// The in-guild panel: the strip of the guild's tabs above the chosen tab's page.
GameColumn {
    anchors.fill: parent
    spacing: 20

    GameTabs {
        GameTab { widget: panel.tap.myGuild; slug: "GuildTabs_Mine"; icon: "icon/winged-shield/gold" }
        GameTab { widget: panel.tap.members; slug: "GuildMine_MemberList"; icon: "icon/three-friends/white" }
        GameTab { widget: panel.tap.applicants; slug: "GuildMine_Applicants"; icon: "icon/envelope/white" }
        GameTab { widget: panel.tap.ranking; slug: "GuildMine_Ranking"; icon: "icon/podium-winner/white" }
        GameTab { widget: panel.tap.war; slug: "GuildMine_War"; icon: "icon/castle/white" }
        GameTab { widget: panel.tap.league; slug: "GuildMine_League"; icon: "icon/crossed-swords/white" }
    }
    GameHost { widget: panel.pages }
}
