import QtQuick
import QtQuick.Layouts

// A field of saturation and brightness above a strip of hues.
GameItem {
    id: root

    // Kept apart from the colour, since greys have no hue.
    property real hue: 0
    readonly property color colour: live.colour

    function unit(value: real): real {
        return Math.max(0, Math.min(1, value));
    }

    implicitWidth: 480
    implicitHeight: 380
    Layout.fillWidth: true
    onColourChanged: {
        if (colour.hsvHue >= 0 && !field.pressed && !strip.pressed)
            hue = colour.hsvHue;
    }

    component Handle: Rectangle {
        width: 36
        height: 36
        radius: 18
        border.width: 4
        border.color: "white"
    }

    MouseArea {
        id: field

        function pick() {
            root.live.pick(Qt.hsva(root.hue, root.unit(mouseX / width), 1 - root.unit(mouseY / height), 1));
        }

        width: parent.width
        height: parent.height - strip.height
        preventStealing: true
        onPressed: pick()
        onPositionChanged: pick()

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "white" }
                GradientStop { position: 1; color: Qt.hsva(root.hue, 1, 1, 1) }
            }
        }
        Rectangle {
            anchors.fill: parent
            border.width: 2
            border.color: Theme.trim
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: "black" }
            }
        }
        Handle {
            x: root.colour.hsvSaturation * parent.width - width / 2
            y: (1 - root.colour.hsvValue) * parent.height - height / 2
            color: root.colour
        }
    }
    MouseArea {
        id: strip

        function pick() {
            root.hue = root.unit(mouseX / width);
            root.live.pick(Qt.hsva(root.hue, root.colour.hsvSaturation, root.colour.hsvValue, 1));
        }

        y: field.height
        width: parent.width
        height: Theme.touch
        preventStealing: true
        onPressed: pick()
        onPositionChanged: pick()

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 28
            radius: 8
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#f00" }
                GradientStop { position: 1 / 6; color: "#ff0" }
                GradientStop { position: 2 / 6; color: "#0f0" }
                GradientStop { position: 3 / 6; color: "#0ff" }
                GradientStop { position: 4 / 6; color: "#00f" }
                GradientStop { position: 5 / 6; color: "#f0f" }
                GradientStop { position: 1; color: "#f00" }
            }
        }
        Handle {
            anchors.verticalCenter: parent.verticalCenter
            x: root.hue * parent.width - width / 2
            color: Qt.hsva(root.hue, 1, 1, 1)
        }
    }
}
