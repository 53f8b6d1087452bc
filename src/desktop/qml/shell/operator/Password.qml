import kit

GameWindow {
    slug: "Operator_Title"
    frameWidth: 820

    GameInput { widget: panel.password; slug: "Operator_Password" }
    GameRow {
        spacing: 32
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter

        GameButton { widget: panel.cancel; slug: "Common_Cancel"; kind: "plain" }
        GameButton { widget: panel.ok; slug: "Common_Ok" }
    }
}
