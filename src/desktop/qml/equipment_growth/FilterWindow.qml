import kit

// A `game::FilterSetting`: its boxes in sections of [title, first box, count].
GameWindow {
    id: root

    property string hintSlug
    property var sections: []
    property int columns: 4

    frameWidth: 1300

    GameNote { slug: root.hintSlug; centered: true }
    Repeater {
        model: root.sections

        GameCard {
            required property var modelData

            slug: modelData[0]

            GridLayout {
                columns: root.columns
                columnSpacing: Theme.gap
                Layout.fillWidth: true

                Repeater {
                    model: modelData[2]

                    GameToggle {
                        required property int index

                        widget: Ui.row(panel.checkBoxes, modelData[1] + index)
                        box: true
                        Layout.fillWidth: true
                        Layout.preferredWidth: 220
                    }
                }
            }
        }
    }
    GameButton { widget: panel.save; slug: "Filter_Save"; Layout.alignment: Qt.AlignHCenter }
}
