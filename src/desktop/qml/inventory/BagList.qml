import kit

// The five panels under their tabs.
GameCard {
    id: root

    widget: panel.list
    padding: 18

    GameTabs {
        Repeater {
            model: ["Bag_Weapons", "Bag_Armour", "Bag_Accessories", "Bag_Consumables", "Bag_Materials"]

            GameTab { widget: Ui.row(root.widget.tabs, index); slug: modelData; implicitWidth: 120 }
        }
    }
    PieceGrid { widget: root.widget.weapons }
    PieceGrid { widget: root.widget.armour }
    PieceGrid { widget: root.widget.accessories }
    MiscGrid { widget: root.widget.consumables }
    MiscGrid { widget: root.widget.materials }
    GameRow {
        spacing: 10

        GameCost { icon: "icon/knapsack/leather"; value: root.widget.t_InventoryCount; implicitWidth: 230 }
        GameIconButton { widget: root.widget.extend; icon: "icon/ui-plus/white"; iconShare: 0.5; hue: "green"; size: Theme.touch }
        GameSpacer {}
        GameCost { icon: "icon/magic-portal/blue"; value: root.widget.t_TeleportScrollCount; implicitWidth: 170 }
        GameButton { widget: root.widget.sort; slug: "Bag_Sort"; kind: "secondary"; implicitWidth: 170 }
    }
}
