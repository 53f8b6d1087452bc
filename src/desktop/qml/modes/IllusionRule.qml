import kit

// One line of the barrier's rules, after its icon.
GameRow {
    property alias icon: picture.picture
    property alias slug: line.slug

    spacing: 16

    GameImage { id: picture; size: 48; Layout.alignment: Qt.AlignTop }
    GameText { id: line; wrap: true; tone: Theme.muted }
}
