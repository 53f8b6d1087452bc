import kit

// Over a guild league fight: the two guilds, under the clock.
Item {
    GameText {
        x: parent.width / 2 - 560; y: 126; width: 500; height: 44
        widget: panel.t_RedGuildName
        size: Theme.normal
        tone: Theme.gold
        bold: true
        outlined: true
        horizontalAlignment: Text.AlignRight
    }
    GameItem {
        x: parent.width / 2 - 60; y: 126; width: 120; height: 44
        widget: panel.t_BlueGuildName

        GameText { anchors.fill: parent; content: "VS"; size: Theme.normal; bold: true; outlined: true; centered: true }
    }
    GameText {
        x: parent.width / 2 + 60; y: 126; width: 500; height: 44
        widget: panel.t_BlueGuildName
        size: Theme.normal
        tone: Theme.gold
        bold: true
        outlined: true
    }
}
