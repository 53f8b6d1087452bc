import kit

Item {
    readonly property QtObject first: panel.veil.level1

    GameItem {
        anchors.fill: parent
        widget: panel.veil

        Rectangle { anchors.fill: parent; color: "#05060b" }
        GameItem {
            anchors.fill: parent
            widget: first

            GameColumn {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -10
                width: 760
                spacing: 14

                GameImage { picture: "icon/campfire/fire"; size: 130; opacity: 0.8; Layout.alignment: Qt.AlignHCenter }
                GameText { widget: first.t_time; size: 140; tone: "#d8d2c0"; centered: true }
                GameRow {
                    Layout.fillWidth: false
                    Layout.alignment: Qt.AlignHCenter

                    Battery { widget: first.battery; implicitHeight: 34 }
                    GameText { slug: "PowerSave_Text"; tone: Theme.muted }
                }
                Item {
                    implicitHeight: 50
                    Layout.fillWidth: true

                    GameBadge { anchors.centerIn: parent; widget: first.MainQuestAuto; slug: "PowerSave_AutoQuest" }
                }
                SlideHandle { widget: first.handle; arrows: first.arrows; Layout.alignment: Qt.AlignHCenter }
                GameText { slug: "PowerSave_Slide"; size: Theme.small; tone: Theme.muted; centered: true }
            }
            GameButton {
                x: parent.width - width - 28
                y: 24
                widget: first.deeper
                slug: "PowerSave_Deeper"
                icon: "icon/night-sleep/silver"
                kind: "plain"
                size: Theme.small
            }
        }
        GameText {
            anchors.centerIn: parent
            widget: panel.veil.level2
            slug: "PowerSave_Touch"
            size: Theme.small
            tone: "#454a63"
        }
    }
    GameHost { anchors.fill: parent; widget: panel.parts }
    GameHost { anchors.fill: parent; widget: panel.leftBar }
}
