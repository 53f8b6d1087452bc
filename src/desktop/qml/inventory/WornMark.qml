import kit

// The badge on a tile whose item is worn, or chosen for a shortcut.
GameItem {
    x: 6
    y: (parent.height - height) / 2
    width: 34
    height: 34

    Rectangle { anchors.fill: parent; radius: 17; color: "#2f8a3a"; border.width: 2; border.color: Theme.text }
    GameImage { anchors.centerIn: parent; picture: parent.visible ? "icon/ui-check/white" : ""; size: 22 }
}
