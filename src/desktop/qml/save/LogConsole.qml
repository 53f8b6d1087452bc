import kit

Item {
    GameItem {
        widget: panel.lines
        anchors.centerIn: parent
        width: 1400
        height: 680

        GamePlate { kind: "hud" }
        GameText {
            anchors.fill: parent
            anchors.margins: Theme.padding
            widget: panel.lines
            size: Theme.tiny
            mayElide: true
            verticalAlignment: Text.AlignBottom
        }
    }
    GameButton {
        x: 20
        y: Theme.questZone.bottom + 4
        width: 130
        height: Theme.touch
        widget: panel.toggle
        slug: "Save_Console"
        kind: "plain"
        size: Theme.tiny
    }
}
