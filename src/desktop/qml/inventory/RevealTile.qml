import kit

// A `game::Box_Item`: face down until its parts fade in, with a flash and a ring as it turns.
GameTap {
    id: root

    property real size: 150
    readonly property real shine: Ui.show(widget.effect).fill
    readonly property bool flashing: Ui.show(widget.effect).shown && shine > 0 && shine < 1

    implicitWidth: size + 50
    implicitHeight: size + 70

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 22
        width: root.size
        height: root.size
        scale: root.flashing ? 1 + 0.22 * Math.sin(Math.PI * root.shine) : 1

        Rays { widget: root.widget.rays; size: root.size * 1.9; seconds: 8 }
        GameTile { anchors.fill: parent; icon: "icon/uncertainty/slate" }
        GameTile { anchors.fill: parent; background: root.widget.background; image: root.widget.image; count: root.widget.count; opacity: Ui.show(background).alpha }
        GameImage { anchors.centerIn: parent; widget: root.widget.effect; size: root.size * 1.9 }
        Rectangle {
            anchors.fill: parent
            visible: root.flashing
            radius: width * 0.13
            opacity: 0.9 * (1 - root.shine)
        }
        Repeater {
            model: root.flashing ? 8 : 0

            GameImage {
                readonly property real angle: index * Math.PI / 4 + 0.4
                readonly property real reach: root.size * (0.35 + 0.5 * root.shine)

                x: (root.size - width) / 2 + reach * Math.cos(angle)
                y: (root.size - height) / 2 + reach * Math.sin(angle)
                picture: "icon/ui-star/holy"
                size: index % 2 ? 20 : 32
                opacity: Math.min(1, 3 * (1 - root.shine))
            }
        }
    }
    GameText {
        y: root.size + 28
        width: parent.width
        widget: root.widget.t_Name
        size: Theme.tiny
        bold: true
        centered: true
        outlined: true
    }
}
