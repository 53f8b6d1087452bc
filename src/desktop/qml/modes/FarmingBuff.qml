import kit

// The material x2 buff, with the days it has left.
Item {
    GameZone {
        zone: Theme.buffZone

        GameIconButton {
            x: 352
            widget: panel.material2x
            size: 56
            icon: "icon/wheat/gold"
            iconShare: 0.7
            label: panel.material2x.t_MatRemaningTime
            feedback: false
        }
    }
}
