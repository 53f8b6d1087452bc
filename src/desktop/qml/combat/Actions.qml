import kit

Item {
    GameZone {
        zone: Theme.actionZone

        GameIconButton {
            id: attack

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            widget: panel.attack
            size: 190
            hue: "red"
            iconShare: 0.58
        }
        GameIconButton {
            id: automatic

            readonly property bool running: Ui.show(panel.auto.mark).shown

            anchors.horizontalCenter: attack.horizontalCenter
            anchors.bottom: attack.top
            anchors.bottomMargin: 40
            widget: panel.auto
            size: 112
            hue: running ? "orange" : "navy"
            icon: running ? "icon/crossed-swords/white" : "icon/crossed-swords/silver"
            iconShare: 0.52
            slug: running ? "Combat_AutoOn" : "Combat_Auto"

            GameItem {
                anchors.fill: parent
                z: -1
                widget: panel.auto.mark

                GameImage {
                    anchors.centerIn: parent
                    picture: "skin/rays/gold"
                    size: 200

                    RotationAnimator on rotation {
                        from: 0
                        to: 360
                        duration: 6000
                        loops: Animation.Infinite
                        running: automatic.running && automatic.visible
                    }
                }
            }
        }
    }
}
