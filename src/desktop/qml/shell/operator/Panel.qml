import kit

GameWindow {
    slug: "Operator_Title"
    frameWidth: 1240

    GameCard {
        slug: "Operator_Grant"
        icon: "icon/present/red"

        GameRow {
            GameToggle { widget: panel.item; slug: "Operator_Equipment"; box: true; Layout.preferredWidth: 1 }
            GameToggle { widget: panel.etcItem; slug: "Operator_Misc"; box: true; Layout.preferredWidth: 1 }
            GameToggle { widget: panel.rune; slug: "Operator_Rune"; box: true; Layout.preferredWidth: 1 }
            GameToggle { widget: panel.map; slug: "Operator_Map"; box: true; Layout.preferredWidth: 1 }
        }
        GameRow {
            GameInput { widget: panel.code; slug: "Operator_Code" }
            GameInput { widget: panel.amount; slug: "Operator_Count" }
            GameButton { widget: panel.add; slug: "Operator_Run" }
        }
    }
    GameCard {
        slug: "Operator_Level"
        icon: "icon/ui-up/green"

        GameRow {
            GameInput { widget: panel.level; slug: "Operator_NewLevel" }
            GameButton { widget: panel.setLevel; slug: "Operator_SetLevel"; kind: "secondary" }
        }
    }
}
