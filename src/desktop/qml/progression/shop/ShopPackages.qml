import kit

// The packages, with a tab for each kind.
GameColumn {
    anchors.fill: parent
    spacing: 16

    GameTabs {
        GameTab { widget: panel.tabs.recommended; slug: "Shop_Recommended"; icon: "icon/star-formation/gold" }
        GameTab { widget: panel.tabs.character; slug: "Shop_Character"; icon: "icon/person/orange" }
        GameTab { widget: panel.tabs.pets; slug: "Shop_Pets"; icon: "icon/paw/orange" }
        GameTab { widget: panel.tabs.equipment; slug: "Shop_Equipment"; icon: "icon/anvil/steel" }
    }
    GameItem {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ShopRows { anchors.fill: parent; widget: panel.recommended }
        ShopRows { anchors.fill: parent; widget: panel.character }
        ShopRows { anchors.fill: parent; widget: panel.pets }
        ShopRows { anchors.fill: parent; widget: panel.equipment }
    }
}
