import kit
import "view"

// The 3D world, and above it the game's canvases, scaled from their own pixels to the window's.
Item {
    readonly property real canvasScale: Theme.scale

    WorldView {
        anchors.fill: parent
    }
    Item {
        width: Theme.width
        height: Theme.height
        scale: Theme.scale
        transformOrigin: Item.TopLeft

        Item {
            anchors.fill: parent

            Repeater {
                model: Ui.canvases

                GameHost {
                    anchors.fill: parent
                    z: place
                    widget: row
                }
            }
        }
        Item {
            anchors.fill: parent
            Component.onCompleted: Theme.overlay = this
        }
    }
}
