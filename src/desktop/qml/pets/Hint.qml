import kit

// Stands on the dais while there is nothing to show.
GameCard {
    property alias textSlug: note.slug
    property alias picture: emblem.picture

    anchors.centerIn: parent
    width: 600
    kind: "hud"
    padding: 32

    GameImage { id: emblem; size: 130; Layout.alignment: Qt.AlignHCenter }
    GameText { id: note; size: 28; wrap: true; centered: true }
}
