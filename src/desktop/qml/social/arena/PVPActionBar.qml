import kit

// The screen of a one-against-one fight.
Item {
    FighterSide {
        x: 40; y: 24; width: 560; height: 240
        widget: panel.red
    }
    FighterSide {
        x: parent.width - 600; y: 24; width: 560; height: 240
        widget: panel.blue
        mirrored: true
    }
    Item {
        x: parent.width / 2 - 90; y: 24; width: 180; height: 96

        GamePlate { kind: "hud" }
        GameText {
            anchors.fill: parent
            widget: panel.t_Time
            size: Theme.huge
            bold: true
            outlined: true
            centered: true
        }
    }
}
