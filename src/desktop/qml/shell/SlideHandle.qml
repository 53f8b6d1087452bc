import kit

// A `DragHandler`: a knob that is slid along a groove, over a chain of arrows that point the way.
GameItem {
    id: root

    property QtObject arrows
    readonly property real travel: 200
    readonly property real inset: 8

    implicitWidth: travel + knob.size + 2 * inset
    implicitHeight: knob.size + 2 * inset

    GamePlate { kind: "well"; radius: height / 2; border.color: Theme.line }
    Row {
        x: knob.size + 36
        anchors.verticalCenter: parent.verticalCenter

        GameRepeater {
            widget: root.arrows

            GameImage {
                readonly property int lightings: live.showings

                widget: row
                picture: "icon/ui-right/gold"
                size: 52
                visible: true
                opacity: dimming.running ? 1 : 0.25
                onLightingsChanged: dimming.restart()

                // A blink rather than a fade, which would have the window drawn in every frame.
                Timer { id: dimming; interval: 500 }
            }
        }
    }
    GameImage {
        id: knob

        x: root.inset + root.travel * (root.live.interactable ? Math.max(0, root.live.stick.x) : 1)
        y: root.inset
        picture: "skin/round/gold"
        size: 96

        GameImage { anchors.centerIn: parent; picture: "icon/ui-next/white"; size: 52 }
    }
    MouseArea {
        property real grip

        anchors.fill: parent
        onPressed: grip = Math.min(mouseX, root.inset + knob.size)
        onPositionChanged: root.live.steer((mouseX - grip) / root.travel, 0)
        onReleased: root.live.letGo()
        onCanceled: root.live.letGo()
    }
}
