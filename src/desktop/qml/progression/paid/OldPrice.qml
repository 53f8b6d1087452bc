import QtQuick
import kit

// The price before the benefit, struck through. The line is drawn here rather than left to the font, whose thin
// stroke can vanish where the window is drawn small.
GameText {
    id: root

    tone: Theme.muted

    Rectangle {
        x: root.horizontalAlignment === Text.AlignRight ? root.width - root.contentWidth
           : root.horizontalAlignment === Text.AlignHCenter ? (root.width - root.contentWidth) / 2 : 0
        width: root.contentWidth
        height: 2
        anchors.verticalCenter: parent.verticalCenter
        color: root.color
    }
}
