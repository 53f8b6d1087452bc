import kit

Item {
    GameRow {
        x: Theme.statusZone.x + 164
        y: Theme.statusZone.y + 114
        width: Theme.statusZone.width - 164
        height: 38
        spacing: 8

        GameImage { picture: "icon/crossed-swords/gold"; size: 36 }
        GameText { slug: "CharacterSelect_25"; size: Theme.tiny; outlined: true; Layout.fillWidth: false }
        GameText { widget: panel.value; size: 28; tone: Theme.gold; bold: true; outlined: true }
    }
}
