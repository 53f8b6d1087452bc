import kit

// The buttons under the dais.
GameRow {
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    spacing: 12
}
