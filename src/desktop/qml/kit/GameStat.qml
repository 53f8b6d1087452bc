import QtQuick
import QtQuick.Layouts

// A line of icon, label and value; with `next`, also an arrow and the value to come.
GameRow {
    id: root

    property string icon
    property QtObject image: widget?.image ?? null
    property string slug
    property QtObject label: widget?.label ?? null
    property QtObject value: widget?.value ?? null
    property QtObject next: widget?.next ?? null
    property int size: 28
    property color tone: Theme.text

    spacing: 12

    GameImage {
        visible: shownPicture !== "" && live.shown
        widget: root.image
        picture: root.icon
        size: root.size * 1.45
    }
    GameText {
        widget: root.label
        slug: root.slug
        size: root.size
        tone: Theme.muted
    }
    GameText {
        widget: root.value
        size: root.size
        tone: root.tone
        bold: true
        horizontalAlignment: Text.AlignRight
        Layout.maximumWidth: Math.ceil(implicitWidth)
    }
    GameImage {
        visible: coming.visible
        picture: root.next ? "icon/ui-next/green" : ""
        size: root.size
    }
    GameText {
        id: coming

        visible: root.next !== null && live.shown
        widget: root.next
        size: root.size
        tone: Theme.good
        bold: true
        Layout.maximumWidth: Math.ceil(implicitWidth)
    }
}
