import kit

// A `game::EtcItemDetailsUI`.
GameColumn {
    id: root

    readonly property QtObject buttons: widget.buttons

    component Action: GameButton { implicitWidth: 120; size: 28; kind: "secondary"; Layout.fillWidth: true }

    spacing: 12
    Layout.fillHeight: true

    GameRow {
        spacing: 20

        GameTile { background: root.widget.background; image: root.widget.image; size: 140 }
        GameColumn {
            spacing: 2

            GameText { widget: root.widget.t_ItemName; size: 34; bold: true }
            GameText { widget: root.widget.t_ItemGrade; size: Theme.small }
        }
    }
    GameCard {
        kind: "well"
        padding: 16
        spacing: 4

        GameStat { slug: "Misc_Held"; value: root.widget.t_ItemCount }
        GameStat { slug: "Misc_Type"; value: root.widget.t_ItemType }
    }
    GameText { widget: root.widget.t_Descript; size: 28; wrap: true; Layout.margins: 8 }
    GameCard {
        visible: Ui.show(root.widget.t_GetWhere).count > 0
        slug: "Misc_Sources"
        icon: "icon/treasure-map/wood"
        padding: 16

        GridLayout {
            columns: 2
            rowSpacing: 4

            GameRepeater {
                widget: root.widget.t_GetWhere

                GameText { widget: row; content: "· " + live.text; size: Theme.small; Layout.preferredWidth: 100 }
            }
        }
    }
    Item { Layout.fillHeight: true }
    GameRow {
        widget: root.buttons
        spacing: 10

        Action { widget: root.buttons.chances; slug: "Misc_Chances"; kind: "plain" }
        Action { widget: root.buttons.dropInfo; slug: "Misc_DropInfo"; kind: "plain" }
        Action { widget: root.buttons.sell; slug: "Misc_Sell"; kind: "danger" }
        Action { widget: root.buttons.craft; slug: "Misc_Craft" }
        Action { widget: root.buttons.craftRune; slug: "Misc_Craft" }
        Action { widget: root.buttons.unequip; slug: "Misc_Unset" }
        Action { widget: root.buttons.link; slug: "Misc_Link"; kind: "confirm" }
        Action { widget: root.buttons.directUse; slug: "Misc_DirectUse"; kind: "confirm" }
        Action { widget: root.buttons.shortcut; slug: "Misc_Shortcut"; kind: "primary" }
        Action { widget: root.buttons.use; slug: "Misc_Use"; kind: "primary"; pointer: widget.useButtonTutorial ?? null }
    }
}
