import kit

// Over every tab of the blacksmith while the automatic potential reroll runs.
GameCard {
    id: root

    // In the title row, between the title and the close button.
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.horizontalCenterOffset: 30
    y: 12
    width: 600
    padding: 10
    kind: "hud"
    highlighted: true

    GameRow {
        spacing: Theme.gap
        Layout.fillWidth: true

        GameImage {
            id: wheel

            picture: "icon/cycle/gold"
            size: 56

            NumberAnimation on rotation { from: 0; to: 360; duration: 1200; loops: Animation.Infinite; running: wheel.visible }
        }
        GameText { slug: "Potential_AutoRunning"; bold: true; Layout.fillWidth: true }
        GameButton { widget: root.widget.cancel; slug: "Potential_AutoStop"; kind: "danger"; implicitWidth: 170 }
    }
}
