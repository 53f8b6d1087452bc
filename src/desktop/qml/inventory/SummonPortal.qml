import kit

// The portal, with equipment circling it.
Item {
    id: root

    property real turn: 0

    clip: true

    NumberAnimation on turn { from: 0; to: 2 * Math.PI; duration: 24000; loops: Animation.Infinite; running: root.visible }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        border.width: 2
        border.color: Theme.line
        gradient: Gradient {
            GradientStop { position: 0; color: "#170f33" }
            GradientStop { position: 1; color: "#3a1d66" }
        }
    }
    Rays { picture: "skin/rays/purple"; size: 760; seconds: 30 }
    GameImage { anchors.centerIn: parent; picture: "skin/glow/pink"; size: 420 }
    GameImage { anchors.centerIn: parent; anchors.verticalCenterOffset: -10; picture: "icon/magic-portal/holy"; size: 250; z: 1 }
    Repeater {
        model: ["broadsword/gold", "breastplate/blue", "ring/pink", "wizard-staff/purple", "feathered-wing/holy", "high-shot/green",
                "necklace/teal", "daggers/red"]

        GameImage {
            readonly property real angle: root.turn + index * Math.PI / 4

            x: (root.width - width) / 2 + 0.38 * root.width * Math.cos(angle)
            y: (root.height - height) / 2 - 14 + 0.24 * root.height * Math.sin(angle)
            z: 1 + Math.sin(angle)
            picture: "icon/" + modelData
            size: 104
            scale: 0.8 + 0.25 * Math.sin(angle)
            opacity: 0.8 + 0.2 * Math.sin(angle)
        }
    }
    GameText { y: parent.height - 56; z: 3; width: parent.width; slug: "Summon_Tagline"; bold: true; centered: true; outlined: true; tone: "#f3dcff" }
}
