import kit

// The appearance tab: the piece's look, or why it cannot change, and the cost of another.
GameColumn {
    anchors.fill: parent
    spacing: Theme.gap

    SmithHeader {}
    GameCard {
        widget: panel.beAppearance
        Layout.fillWidth: true
        kind: "well"
        padding: 14

        GameStat { icon: "icon/palette/teal"; slug: "Enchant_Look"; value: panel.beAppearance.t_Appearance; tone: Theme.gold }
    }
    GameNote { widget: panel.notAppearance; slug: "Enchant_NoLook" }
    GameNote { id: cantLook; widget: panel.cantAppearance; slug: "Enchant_CantLook" }
    // Only for a piece that can change its look.
    GameNote { slug: "Enchant_LookNote"; visible: !cantLook.visible }
    SmithCost {}
    GameSpacer { Layout.fillHeight: true }
    GameButton { widget: panel.change; slug: "Enchant_ChangeLook"; Layout.fillWidth: true }
}
