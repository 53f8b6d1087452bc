import kit

Item {
    GameCard {
        x: Theme.questZone.x
        y: Theme.questZone.y + 170
        width: Theme.questZone.width
        kind: "hud"
        padding: 14

        GameRow {
            GameImage { picture: "icon/sands-of-time/gold"; size: 56 }
            GameBar { widget: panel.timeCountSlider; label: panel.t_TimeCount; tone: Theme.experience; implicitHeight: 44 }
        }
    }
}
