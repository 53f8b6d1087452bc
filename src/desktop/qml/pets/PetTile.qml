import kit

// A `game::PetSlot` or `game::EggSlot`.
GameTap {
    id: root

    implicitWidth: 170
    implicitHeight: 216

    GamePlate { highlighted: Ui.show(root.widget.mark).shown }
    GameImage { x: 15; y: 10; widget: root.widget.background; size: 140 }
    GameImage { x: 22; y: 17; widget: root.widget.image; size: 126 }
    GameText { x: 26; y: 14; widget: root.widget.t_Grade; size: 20; bold: true; outlined: true }
    GameText { x: 5; y: 150; width: 160; widget: root.widget.t_Name; size: Theme.tiny; bold: true; centered: true }
    GameText { x: 5; y: 180; width: 160; widget: root.widget.t_Count; size: 20; tone: Theme.muted; centered: true }
    GameBadge {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 112
        visible: widget !== null && live.shown
        widget: root.widget.equipMark ?? null
        slug: "Pet_Summoned"
        tone: "#2f8a3d"
    }
}
