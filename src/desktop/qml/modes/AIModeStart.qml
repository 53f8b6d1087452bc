import kit

// The start of the offline automatic mode.
GameWindow {
    slug: "FarmingField_AIModeStart"
    frameWidth: 900

    GameRow {
        spacing: 28

        GameImage { picture: "icon/robot-golem/blue"; size: 160; Layout.alignment: Qt.AlignTop }
        GameText { widget: panel.t_AIModeDescript; wrap: true }
    }
    GameRow {
        spacing: 24
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter

        GameButton { widget: panel.shop; slug: "FarmingField_AIModeShop"; icon: "icon/shop/white"; kind: "plain"; implicitWidth: 320 }
        GameButton { widget: panel.ok; slug: "FarmingField_AIModeStart"; implicitWidth: 320 }
    }
}
