import kit

Item {
    Rectangle { anchors.fill: parent; color: "#10111d" }
    GameViewport { anchors.fill: parent; widget: panel.viewport }
    GameScreen {
        slug: "Pet_Title"
        bar: [
            GameTabs {
                Layout.alignment: Qt.AlignVCenter

                GameTab { widget: panel.tabs.management; slug: "Pet_Management"; icon: "icon/paw/orange" }
                GameTab { widget: panel.tabs.synthesis; slug: "Pet_Synthesis"; icon: "icon/magic-swirl/purple" }
                GameTab { widget: panel.tabs.eggs; slug: "Pet_Hatch"; icon: "icon/cosmic-egg/holy" }
                GameTab { widget: panel.tabs.book; slug: "Pet_Book"; icon: "icon/open-book/teal" }
            },
            GameCost { widget: panel.gold; implicitWidth: 290 }
        ]

        GameHost { anchors.fill: parent; widget: panel.pages }
        GameListRow {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 280
            width: 560
            widget: panel.autoMark
            kind: "hud"
            highlighted: true

            GameImage {
                id: wheel

                picture: "icon/cycle/gold"

                NumberAnimation on rotation { from: 0; to: 360; duration: 1200; loops: Animation.Infinite; running: wheel.visible }
            }
            GameText { slug: "Pet_AutoRunning"; bold: true }
            GameButton { widget: panel.autoMark.cancel; slug: "Pet_AutoStop"; kind: "danger"; implicitWidth: 170 }
        }
    }
}
