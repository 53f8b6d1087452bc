import QtQuick

// The red dot that says "something waits here", at its parent's top right corner.
GameImage {
    anchors.top: parent.top
    anchors.right: parent.right
    picture: "skin/knob/red"
    size: 28
}
