import kit

Item {
    GameZone {
        zone: Theme.buffZone

        GameIconButton { x: 168; y: -10; widget: panel.offer; size: Theme.touch; hue: "red"; icon: "icon/present/gold" }
        GameIconButton { x: 180; widget: panel.buff; size: 56; hue: "purple"; icon: "icon/cubeforce/holy"; feedback: false }
    }
}
