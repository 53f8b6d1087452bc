import kit

// One side of a one-against-one fight: name, combat power, health, mana and the skills with their
// countdowns. The opponent's side is mirrored.
GameItem {
    id: side

    property QtObject fighter: widget
    property bool mirrored: false

    GameText {
        x: 0; y: 0; width: parent.width; height: 40
        widget: side.fighter.t_Nickname
        size: Theme.normal
        bold: true
        outlined: true
        horizontalAlignment: side.mirrored ? Text.AlignRight : Text.AlignLeft
    }
    GameText {
        x: 0; y: 40; width: parent.width; height: 30
        widget: side.fighter.t_CombatPower
        size: Theme.tiny
        tone: Theme.gold
        outlined: true
        horizontalAlignment: side.mirrored ? Text.AlignRight : Text.AlignLeft
    }
    SoftBar { x: 0; y: 76; width: parent.width; height: 34; widget: side.fighter.health }
    SoftBar { x: 0; y: 114; width: parent.width; height: 22; widget: side.fighter.mana; tone: Theme.mana; showsValue: false }

    Row {
        y: 146
        spacing: 10
        layoutDirection: side.mirrored ? Qt.RightToLeft : Qt.LeftToRight
        width: parent.width

        GameRepeater {
            widget: side.fighter.skills

            GameItem {
                widget: row
                width: 84; height: 84

                GameImage { anchors.fill: parent; picture: "skin/round/" + (Ui.show(row.inUse).shown ? "orange" : "navy") }
                GameImage { anchors.centerIn: parent; widget: row.icon; size: 58 }
                GameImage {
                    anchors.centerIn: parent
                    widget: row.cooltime
                    picture: "skin/disc/black"
                    size: 74
                    radial: true
                    opacity: 0.75
                }
                GameText {
                    anchors.fill: parent
                    widget: row.cooltime.t_Cooltime
                    size: Theme.normal
                    bold: true
                    outlined: true
                    centered: true
                }
            }
        }
    }
}
