import kit

// The appearance tab.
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
    GameNote { widget: panel.cantAppearance; slug: "Enchant_CantLook" }
    GameNote { slug: "Enchant_LookNote" }
    SmithCost {}
    GameSpacer { Layout.fillHeight: true }
    GameButton { widget: panel.change; slug: "Enchant_ChangeLook"; Layout.fillWidth: true }
}
