import kit

Item {
    component EnemyBar: GameItem {
        id: bar

        property string icon
        property color tone
        property color nameTone: Theme.text
        property real thickness

        anchors.horizontalCenter: parent.horizontalCenter
        height: thickness + 38

        // A plate as wide as the name, so that it reads over snow and sand.
        GamePlate {
            anchors.fill: undefined
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, name.contentWidth + 32)
            height: 34
            y: 2
            kind: "hud"
            radius: height / 2
            visible: name.visible && name.text !== ""
        }
        GameText {
            id: name

            width: parent.width
            height: 38
            widget: bar.widget.t_Name
            size: Theme.small
            tone: bar.nameTone
            bold: true
            outlined: true
            centered: true
        }
        GameBar {
            y: 38
            width: parent.width
            height: bar.thickness
            widget: bar.widget.slider
            label: bar.widget.t_Percent
            tone: bar.tone
        }
        GameImage {
            x: -width / 2 - 8
            y: 38 + (bar.thickness - height) / 2
            picture: "skin/round/black"
            size: bar.thickness + 22

            GameImage { anchors.centerIn: parent; picture: bar.icon; size: parent.width * 0.6 }
        }
    }

    GameZone {
        zone: Theme.bannerZone

        Column {
            y: 22
            width: parent.width
            spacing: 4

            EnemyBar {
                widget: panel.boss
                width: 600
                thickness: 40
                tone: "#b3319b"
                nameTone: Theme.gold
                icon: "icon/crowned-skull/gold"
            }
            EnemyBar { widget: panel.target; width: 360; thickness: 28; tone: "#e2603d"; icon: "icon/crosshair/white" }
        }
    }
}
