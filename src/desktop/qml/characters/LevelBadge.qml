import kit

GameZone {
    zone: Theme.statusZone

    GameTap {
        width: 146
        height: 146
        widget: panel.portrait

        GameImage { anchors.fill: parent; picture: "skin/round/navy" }
        GameImage { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; widget: panel.portrait.image; size: 116 }
    }
    Item {
        x: 28
        y: 118
        width: 90
        height: 38

        GamePlate { radius: height / 2; color: Theme.ink; border.color: Theme.trim }
        GameText { anchors.fill: parent; widget: panel.t_level; size: Theme.small; tone: Theme.gold; bold: true; centered: true }
    }
}
