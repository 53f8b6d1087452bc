import QtQuick

GameTap {
    id: root

    property string slug
    // A text widget as the caption, instead of `slug`.
    property QtObject label: widget?.label ?? null
    property string icon
    // "primary", "secondary", "confirm", "danger", "special" or "plain".
    property string kind: "primary"
    property int size: Theme.normal
    readonly property var hues: ({ primary: "gold", secondary: "blue", confirm: "green", danger: "red", special: "purple", plain: "slate" })
    readonly property string hue: live.interactable ? hues[kind] : "black"
    readonly property bool captioned: slug !== "" || label !== null

    implicitWidth: captioned ? Math.max(220, line.implicitWidth + 64) : Theme.touch
    implicitHeight: Theme.touch + 4

    GameSkin {
        skin: "button/" + root.hue + Theme.effects(root.live, 100)
        corner: 24
    }
    GameRow {
        id: line

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -3
        width: Math.min(implicitWidth, parent.width - 24)
        spacing: 10
        opacity: root.live.interactable ? 1 : 0.55

        GameImage {
            visible: root.icon !== ""
            picture: root.icon
            size: root.size * 1.55
        }
        GameText {
            visible: root.captioned && live.shown
            widget: root.label
            slug: root.slug
            size: root.size
            bold: true
            centered: true
            tone: root.hue === "gold" ? "#3a1d05" : "white"
            style: Text.Raised
            styleColor: root.hue === "gold" ? "#80ffeaa0" : "#a0000000"
        }
    }
}
