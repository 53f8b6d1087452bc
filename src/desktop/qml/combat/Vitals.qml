import kit

Item {
    GameZone {
        zone: Theme.statusZone

        SoftBar { x: 164; y: 42; width: parent.width - x; height: 34; widget: panel.health }
        SoftBar { x: 164; y: 80; width: parent.width - x; height: 28; widget: panel.mana; tone: Theme.mana }
    }
}
