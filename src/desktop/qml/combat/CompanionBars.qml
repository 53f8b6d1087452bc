import kit

Item {
    GameZone {
        zone: Qt.rect(Theme.statusZone.x + Theme.statusZone.width + 18, 84, 200, 84)

        GameText {
            width: parent.width
            height: 30
            widget: panel.t_SoldierNickname
            size: Theme.tiny
            tone: Theme.info
            bold: true
            outlined: true
        }
        SoftBar { y: 32; width: parent.width; height: 22; widget: panel.health; showsValue: false }
        SoftBar { y: 56; width: parent.width; height: 16; widget: panel.mana; tone: Theme.mana; showsValue: false }
    }
}
