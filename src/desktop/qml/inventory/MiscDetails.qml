import kit

// The chosen misc item, next to the bag's list.
GameItem {
    widget: panel.popup

    GameItem { widget: panel.background }
    Item {
        x: parent.width - 802 - width
        y: 132
        width: 536
        height: parent.height - y - 28

        Sheet {}
        GameColumn {
            anchors.fill: parent
            anchors.margins: 18
            spacing: 10

            MiscCard { widget: panel.card }
            GameButton { widget: panel.close; slug: "Common_Close"; kind: "plain"; size: 28; Layout.fillWidth: true }
        }
    }
}
