import kit

// For the gallery: a see-through preview stage, and portraits.
Item {
    GameViewport {
        widget: panel.viewport
        x: 80
        y: 420
        width: 1120
        height: 620
    }
    Grid {
        x: 1220
        y: 450
        columns: 3
        spacing: 10

        Repeater {
            model: ["Hero_0", "Hero_1@hair/1_3,top/3", "Npc_0", "Enemy_3", "Enemy_47", "boss_2", "Pet_13", "Egg_4", "Katana_8"]

            Image {
                source: "image://picture/portrait/" + modelData
                sourceSize: Qt.size(180, 180)
            }
        }
    }
}
