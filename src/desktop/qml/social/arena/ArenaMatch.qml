import kit

// Over the match: the way out, and the countdown before the fighters move.
GameItem {
    anchors.fill: parent

    GameIconButton {
        widget: panel.exit
        icon: "icon/exit-door/wood"
        slug: "PVP_Leave"
        size: 110
        x: parent.width - width - 40
        y: 300
    }
    GamePanel {
        widget: panel.countDown
        x: (parent.width - width) / 2
        y: parent.height * 0.16
        width: 600
        height: 300

        GameText {
            widget: panel.countDown.t_CountDown
            anchors.centerIn: parent
            size: 200
            bold: true
            outlined: true
            tone: Theme.gold
            centered: true
        }
    }
}
