import kit

// The chosen piece next to the bag's list, and the worn one to its left.
GameItem {
    id: root

    readonly property QtObject actions: panel.actions
    readonly property real cardWidth: 536

    component Action: GameButton { implicitWidth: 120; size: 28; Layout.fillWidth: true }

    widget: panel.popup

    GameItem { widget: panel.background }
    Item {
        visible: Ui.show(panel.worn).shown
        x: chosen.x - width - 14
        y: chosen.y
        width: root.cardWidth
        height: chosen.height

        // Fills the gap between the cards.
        Rectangle { x: parent.width - 20; width: 54; height: parent.height; color: "#14162a" }
        Sheet {}
        ItemCard { anchors.fill: parent; anchors.margins: 18; widget: panel.worn }
    }
    Item {
        id: chosen

        x: parent.width - 802 - width
        y: 132
        width: root.cardWidth
        height: parent.height - y - 28

        Sheet {}
        GameColumn {
            anchors.fill: parent
            anchors.margins: 18
            spacing: 10

            ItemCard { widget: panel.card }
            GameRow {
                widget: root.actions.growth
                spacing: 10

                Action { widget: root.actions.growth.decompose; slug: "Item_Decompose"; kind: "danger" }
                Action { widget: root.actions.growth.blacksmith; slug: "Item_Blacksmith"; kind: "secondary" }
                Action { widget: root.actions.growth.levelUp; slug: "Item_LevelUp"; kind: "confirm" }
                Action { widget: root.actions.growth.upgrade; slug: "Item_Promote"; kind: "special" }
            }
            GameRow {
                widget: root.actions
                spacing: 10

                Action { widget: panel.close; slug: "Common_Close"; kind: "plain" }
                Action { widget: root.actions.equip; slug: "Item_Equip" }
                Action { widget: root.actions.unequip; slug: "Item_Unequip"; kind: "secondary" }
            }
        }
    }
}
