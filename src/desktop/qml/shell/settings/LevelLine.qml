import kit

// A `LevelTaps`, with the slugs of its levels.
Line {
    id: root

    property QtObject taps
    property var levels: ["Settings_On", "Settings_Off"]
    // Every switch shows "on" first, also those whose level 0 is "off".
    property bool reversed: false

    GameRow {
        widget: root.taps
        spacing: 8
        layoutDirection: root.reversed ? Qt.RightToLeft : Qt.LeftToRight

        Repeater {
            model: root.levels

            GameTab { widget: root.taps["level" + index]; slug: modelData; implicitWidth: 100 }
        }
    }
}
