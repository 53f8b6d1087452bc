import kit

GameWindow {
    title: panel.title
    frameWidth: 1320

    GameCard {
        visible: power.content !== ""
        kind: "well"
        padding: 16

        GameRow {
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignHCenter

            GameImage { picture: "icon/crossed-swords/gold" }
            GameText { slug: "CharacterSelect_25"; size: Theme.large }
            GameText { id: power; widget: panel.t_CombatPower; size: Theme.title; tone: Theme.gold; bold: true }
        }
    }
    GameCard {
        GridLayout {
            visible: !nothing.visible
            columns: 2
            columnSpacing: 56
            rowSpacing: 16
            Layout.minimumHeight: 60

            GameRepeater {
                widget: panel.abilitys

                AbilityLine { Layout.preferredWidth: 570; Layout.maximumWidth: 574 }
            }
        }
        GameText {
            id: nothing

            widget: panel.t_Nothing
            slug: "CharacterInfo_Nothing"
            size: 28
            tone: Theme.muted
            centered: true
        }
    }
}
