import kit

// A contact sheet of icons: ten large tiles a row, under a title that says what they are.
Rectangle {
    color: "#262d38"

    GameColumn {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12

        GameText { widget: panel.title; size: Theme.large; bold: true; tone: Theme.gold }
        GameGrid {
            widget: panel.tiles
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: 10
            spacing: 14

            GameTile { widget: row }
        }
    }
}
