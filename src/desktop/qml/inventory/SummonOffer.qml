import kit

// One way to summon: a heading, a picture, and a button-like foot that holds the children.
GameTap {
    id: root

    default property alias foot: line.data
    property QtObject title
    property string slug
    property string icon
    property string hue: "purple"
    readonly property bool locked: Ui.show(widget.lock).shown

    implicitWidth: 100
    implicitHeight: 290
    Layout.fillWidth: true
    children: [
        GamePlate { z: -1 },
        GameText { y: 12; width: root.width; widget: root.title; slug: root.slug; bold: true; centered: true },
        GameImage { x: (root.width - width) / 2; y: 62; picture: root.icon; size: 120; opacity: root.locked ? 0.4 : 1 },
        GameImage { x: root.width - 62; y: 132; widget: root.widget.lock; picture: "icon/padlock/gold"; size: 48 },
        Item {
            x: 14
            y: root.height - 98
            width: root.width - 28
            height: 84

            GameSkin { skin: "button/" + (root.locked ? "black" : root.hue); corner: 24 }
            GameRow { id: line; anchors.centerIn: parent; anchors.verticalCenterOffset: -3; spacing: 8 }
        }
    ]
}
