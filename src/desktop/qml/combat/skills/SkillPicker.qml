import kit

// Asks which slot of the shortcut bar is to hold the selected skill.
GameCard {
    id: root

    kind: "hud"
    slug: "Skill_PickSlot"

    Item {
        implicitWidth: slots.implicitWidth
        implicitHeight: slots.implicitHeight

        Row {
            id: slots

            spacing: 14

            GameRepeater {
                widget: root.widget.slots

                GameIconButton { widget: row; size: 116; iconShare: 0.68 }
            }
        }
        GamePointer { widget: root.widget.pointer }
    }
}
