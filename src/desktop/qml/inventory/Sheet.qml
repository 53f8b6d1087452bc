import kit

// An opaque ground for what lies over the character's side of the bag.
Item {
    anchors.fill: parent

    Blocker {}
    // A rounded gradient lets a trace of what lies below through: a plain ground under it hides that.
    Rectangle {
        anchors.fill: parent
        radius: 18
        color: "#171a2c"
    }
    Rectangle {
        anchors.fill: parent
        radius: 18
        border.width: 3
        border.color: Theme.trim
        gradient: Gradient {
            GradientStop { position: 0; color: "#2b3050" }
            GradientStop { position: 1; color: "#171a2c" }
        }
    }
}
