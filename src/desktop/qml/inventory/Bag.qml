import kit

GameScreen {
    slug: "Bag_Title"
    opaque: true
    bar: [
        GameCost { widget: panel.gold; implicitWidth: 290 },
        GameCost { widget: panel.diamond; implicitWidth: 230 }
    ]

    Item {
        width: parent.width - list.width - 24
        height: parent.height

        BagCharacter { anchors.fill: parent }
        GameHost { anchors.fill: parent; widget: panel.side }
    }
    BagList {
        id: list

        anchors.right: parent.right
        width: 750
        height: parent.height - footer.height - Theme.gap
    }
    Item {
        id: footer

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: list.width
        height: 88

        GameRow {
            anchors.fill: parent
            widget: panel.buttons

            GameButton { widget: panel.buttons.decompose; slug: "Item_Decompose"; kind: "danger"; Layout.fillWidth: true }
            GameButton { widget: panel.buttons.allOff; slug: "Bag_AllOff"; kind: "plain"; Layout.fillWidth: true }
            GameButton { widget: panel.buttons.autoEquip; slug: "Bag_AutoEquip"; Layout.fillWidth: true }
        }
        GameHost { anchors.fill: parent; widget: panel.fogButtons }
        GameHost { anchors.fill: parent; widget: panel.levelUpButtons }
        GameHost { anchors.fill: parent; widget: panel.decomButtons }
    }
}
