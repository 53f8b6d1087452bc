import kit

// The character between its slots.
Item {
    id: root

    readonly property real slotSize: 136

    // `slots` are numbered like the parts of equipment.
    component Slots: Column {
        property var slots

        anchors.verticalCenter: parent.verticalCenter
        spacing: 14

        Repeater {
            model: parent.slots

            ItemTile {
                id: slot

                widget: Ui.row(panel.slots, modelData)
                size: root.slotSize

                GameImage { anchors.centerIn: parent; widget: slot.widget.slot_Icon; size: slot.width * 0.56; opacity: 0.85 }
            }
        }
    }

    GamePlate { kind: "well" }
    GameImage { anchors.centerIn: parent; picture: "skin/glow/blue"; size: 860; opacity: 0.4 }
    GameViewport {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 10
        width: 720
        height: 720
        widget: panel.playerView
    }
    Slots { x: 24; slots: [2, 3, 4, 0, 5, 6] }
    Slots { x: parent.width - width - 24; slots: [7, 1, 8, 9, 10, 11] }
    GameCost {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 26
        width: 420
        height: 68
        kind: "hud"
        slug: "CharacterSelect_25"
        icon: "icon/crossed-swords/gold"
        value: panel.t_CombatPower
    }
    GameToggle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 14
        widget: panel.wings
        mark: panel.wings.wingOn
        slug: "Bag_Wings"
    }
    GameItem { widget: panel.wings.wingOff }
}
