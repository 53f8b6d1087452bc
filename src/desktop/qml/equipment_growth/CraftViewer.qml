import kit

// The recipe viewer: the viewed recipe, and those of its materials that can be crafted too.
GameWindow {
    slug: "Craft_ViewerTitle"
    frameWidth: 1000

    GameRow {
        spacing: 28

        GameColumn {
            Layout.maximumWidth: 220
            spacing: 10

            GameRepeater {
                widget: panel.target

                CraftEntry { widget: row; Layout.alignment: Qt.AlignHCenter }
            }
        }
        GameCard {
            slug: "Craft_ViewerMaterials"
            kind: "well"
            implicitHeight: 300

            GameList {
                widget: panel.materials
                horizontal: true
                spacing: 12
                emptySlug: "Craft_ViewerNone"
                Layout.fillHeight: true

                CraftEntry { widget: row }
            }
        }
    }
    GameRow {
        spacing: 16

        GameButton { widget: panel.previous; slug: "Craft_Previous"; icon: "icon/ui-left/white"; kind: "secondary"; Layout.fillWidth: true }
        GameButton { widget: panel.next; slug: "Craft_Next"; icon: "icon/ui-right/white"; kind: "secondary"; Layout.fillWidth: true }
    }
}
