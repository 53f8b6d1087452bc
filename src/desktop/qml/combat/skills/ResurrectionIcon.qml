import kit

Item {
    GameZone {
        zone: Theme.buffZone

        GameIconButton { x: 268; size: 56; hue: "black"; icon: "icon/ankh/holy"; iconShare: 0.7; label: panel.seconds }
    }
}
