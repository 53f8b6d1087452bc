import kit

Item {
    component Coupon: GameIconButton {
        label: widget.t_Second
        size: 56
        iconShare: 0.7
    }

    GameZone {
        zone: Theme.buffZone

        Row {
            x: 12
            spacing: 28

            Coupon { widget: panel.exp; icon: "icon/upgrade/gold"; hue: "blue" }
            Coupon { widget: panel.drop; icon: "icon/open-treasure-chest/gold"; hue: "green" }
        }
    }
}
