import kit

Line {
    id: root

    property QtObject slider
    property QtObject value

    GameSlider { widget: root.slider }
    GameText {
        widget: root.value
        bold: true
        tone: Theme.gold
        horizontalAlignment: Text.AlignRight
        Layout.fillWidth: false
        Layout.preferredWidth: 100
    }
}
