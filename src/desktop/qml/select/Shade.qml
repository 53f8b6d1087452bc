import kit

// Darkens the village towards both sides, where the lists stand.
Rectangle {
    anchors.fill: parent
    gradient: Gradient {
        orientation: Gradient.Horizontal

        GradientStop { position: 0; color: "#d0141230" }
        GradientStop { position: 0.24; color: "#90141230" }
        GradientStop { position: 0.38; color: "#00141230" }
        GradientStop { position: 0.62; color: "#00141230" }
        GradientStop { position: 0.76; color: "#90141230" }
        GradientStop { position: 1; color: "#d0141230" }
    }
}
