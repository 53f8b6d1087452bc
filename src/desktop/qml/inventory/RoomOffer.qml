import kit

// Sells slots for diamonds. Its children go between the question and the price.
GameWindow {
    id: root

    property string icon
    property QtObject question
    property string questionSlug
    default property alias choice: middle.data

    frameWidth: 820
    content: [
        GameImage { picture: root.icon; size: 140; Layout.alignment: Qt.AlignHCenter },
        GameText { widget: root.question; slug: root.questionSlug; size: 34; centered: true },
        GameColumn { id: middle },
        GameCost { icon: "icon/cut-diamond/ice"; value: panel.t_ExtendPrice },
        GameRow {
            spacing: 32
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignHCenter

            GameButton { widget: panel.cancel; slug: "Common_Cancel"; kind: "plain" }
            GameButton { widget: panel.ok; slug: "Bag_Buy" }
        }
    ]
}
