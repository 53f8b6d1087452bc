import kit

// A `Flourish`: rays of light round the middle of its parent.
GameItem {
    property string hue: "gold"
    property real size: 320

    anchors.centerIn: parent
    width: size
    height: size
    z: 2

    GameImage { anchors.fill: parent; picture: "skin/rays/" + hue }
    GameImage { anchors.centerIn: parent; picture: "skin/glow/" + hue; size: parent.size * 0.7 }
}
