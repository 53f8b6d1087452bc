import QtQuick

// A round button with a gold rim, and an optional caption that overlaps its lower edge.
GameTap {
    id: root

    property string icon
    // An image widget as the icon, and one whose fill is the cool-down still to run.
    property QtObject image: widget?.image ?? null
    property QtObject cooldown: widget?.cooldown ?? null
    property string slug
    property QtObject label: widget?.label ?? null
    property string hue: live.on ? "orange" : "navy"
    property real size: 96
    property real iconShare: 0.64

    implicitWidth: size
    implicitHeight: size
    dotInset: size * 0.15
    touchRadius: size * 0.56

    GameImage {
        anchors.fill: parent
        picture: "skin/round/" + (root.live.interactable ? root.hue : "black")
    }
    GameImage {
        anchors.centerIn: parent
        widget: root.image
        picture: root.icon
        size: root.size * root.iconShare
        opacity: live.alpha * (root.live.interactable ? 1 : 0.45)
    }
    GameImage {
        anchors.centerIn: parent
        visible: root.cooldown !== null && live.shown && live.fill > 0
        widget: root.cooldown
        picture: root.cooldown ? "skin/disc/black" : ""
        size: root.size * 0.86
        radial: true
        opacity: 0.8
    }
    GameText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 16
        width: parent.width + 28
        widget: root.label
        slug: root.slug
        size: Theme.tiny
        bold: true
        outlined: true
        centered: true
    }
}
