import QtQuick
import QtQuick.Layouts
import Hearthline

// A switch at the end of a labelled line, or with `box` a check box before its label.
GameTap {
    id: root

    property string slug
    property QtObject label: widget?.label ?? null
    property bool box: false
    // For a button that acts as a switch: the widget that is shown while it is on.
    property QtObject mark: widget?.mark ?? null
    property bool on: mark ? Ui.show(mark).shown : live.on
    readonly property bool captioned: slug !== "" || label !== null

    implicitWidth: Math.max(Theme.touch, line.implicitWidth)
    implicitHeight: Theme.touch
    scale: 1
    opacity: live.alpha * (live.interactable ? 1 : 0.5)
    Layout.fillWidth: captioned

    GameRow {
        id: line

        anchors.fill: parent
        layoutDirection: root.box ? Qt.LeftToRight : Qt.RightToLeft

        Rectangle {
            implicitWidth: root.box ? 52 : 104
            implicitHeight: 52
            radius: root.box ? 12 : 26
            color: root.on && !root.box ? "#3c9a45" : Theme.well
            border.width: 3
            border.color: root.on ? (root.box ? Theme.trim : Theme.good) : Theme.line

            GameImage {
                x: root.box ? 4 : root.on ? 55 : 5
                y: 4
                visible: root.on || !root.box
                picture: root.box ? "icon/ui-check/green" : root.on ? "skin/knob/white" : "skin/knob/slate"
                size: 44

                Behavior on x {
                    NumberAnimation { duration: 90 }
                }
            }
        }
        GameText {
            visible: root.captioned
            widget: root.label
            slug: root.slug
            size: 28
        }
    }
}
