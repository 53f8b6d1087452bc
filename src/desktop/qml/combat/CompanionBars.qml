import kit

Item {
    GameZone {
        zone: Qt.rect(Theme.statusZone.x + Theme.statusZone.width + 16, 78, 170, 64)

        GameText {
            width: parent.width
            height: 28
            widget: panel.t_SoldierNickname
            size: Theme.tiny
            tone: Theme.info
            bold: true
            outlined: true
        }
        SoftBar { y: 29; width: parent.width; height: 20; widget: panel.health; showsValue: false }
        SoftBar { y: 50; width: parent.width; height: 14; widget: panel.mana; tone: Theme.mana; showsValue: false }
    }
}
