import QtQuick
import QtQuick.Layouts
import Hearthline

// One tab, for a toggle; for a button, `mark` is the widget that is shown while the tab is chosen.
GameTap {
    id: root

    property string slug
    property QtObject label: widget?.label ?? null
    property string icon
    property QtObject mark: widget?.mark ?? null
    property bool chosen: mark ? Ui.show(mark).shown : live.on

    implicitWidth: 200
    implicitHeight: Theme.touch
    Layout.fillWidth: true

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        border.width: 2
        border.color: root.chosen ? Theme.gold : Theme.line
        gradient: Gradient {
            GradientStop { position: 0; color: root.chosen ? "#a8742c" : "#2c3150" }
            GradientStop { position: 1; color: root.chosen ? "#5c3816" : "#1b1e33" }
        }
    }
    GameRow {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 24)
        spacing: 10
        opacity: root.live.interactable || root.chosen ? 1 : 0.45

        GameImage {
            visible: root.icon !== ""
            picture: root.icon
            size: 46
            opacity: root.chosen ? 1 : 0.75
        }
        GameText {
            visible: root.slug !== "" || root.label !== null
            widget: root.label
            slug: root.slug
            size: 28
            bold: true
            tone: root.chosen ? "#fff6d8" : Theme.muted
        }
    }
}
