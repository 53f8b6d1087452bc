import kit

// The guild window: for a member the guild's tabs, for a player without a guild the directory.
GameScreen {
    slug: "GuildMine_Title"
    close: panel.close
    opaque: true

    GameHost { anchors.fill: parent; widget: panel }
}
