import kit

// A `game::CountKeypad`.
GameColumn {
    id: root

    component Key: GameButton {
        id: key

        property int code
        property string caption

        widget: Ui.row(root.widget.key, code)
        kind: code < 10 ? "plain" : "secondary"
        Layout.fillWidth: true

        GameText {
            anchors.fill: parent
            anchors.bottomMargin: 6
            content: key.caption
            size: key.code < 10 ? Theme.large : Theme.normal
            bold: true
            centered: true
        }
    }

    // With the key of a thousand more (game::CountKeypad::AddThousands), in five columns.
    property bool thousands: false

    spacing: 8

    GameRow {
        spacing: 8

        Key { code: 10; icon: "icon/ui-minus/white"; size: 24; Layout.fillWidth: false }
        Item {
            implicitHeight: Theme.touch
            Layout.fillWidth: true

            GamePlate { kind: "well" }
            GameText { anchors.fill: parent; widget: root.widget.t_Number; size: 48; bold: true; centered: true; tone: Theme.gold }
        }
        Key { code: 11; icon: "icon/ui-plus/white"; size: 24; Layout.fillWidth: false }
    }
    GameSlider { widget: root.widget.slider }
    GridLayout {
        columns: root.thousands ? 5 : 4
        columnSpacing: 8
        rowSpacing: 6

        Repeater {
            model: root.thousands
                   ? [[1, "1"], [2, "2"], [3, "3"], [12, "+10"], [14, "+100"], [4, "4"], [5, "5"], [6, "6"], [13, "+50"],
                      [18, "+1000"], [7, "7"], [8, "8"], [9, "9"], [0, "0"], [16, "←"],
                      [15, Theme.translate("Keypad_Clear"), 2], [17, Theme.translate("Keypad_Max"), 3]]
                   : [[1, "1"], [2, "2"], [3, "3"], [12, "+10"], [4, "4"], [5, "5"], [6, "6"], [13, "+50"],
                      [7, "7"], [8, "8"], [9, "9"], [14, "+100"],
                      [15, Theme.translate("Keypad_Clear")], [0, "0"], [16, "←"], [17, Theme.translate("Keypad_Max")]]

            Key { code: modelData[0]; caption: modelData[1]; Layout.columnSpan: modelData[2] ?? 1 }
        }
    }
}
