import QtQuick
import QtQuick.Layouts
import kit

// The game's emblem, with its motto in the player's language. Its widget, if it has one, is the emblem's image.
GameColumn {
    id: root

    width: 900
    spacing: 0

    GameImage { picture: root.live.picture || "icon/campfire/fire"; size: 190; Layout.alignment: Qt.AlignHCenter }
    GameTitle { text: "HEARTHLINE"; size: 116; font.letterSpacing: 6; outlined: true; centered: true }
    GameText { slug: "Common_Tagline"; size: Theme.large; bold: true; outlined: true; centered: true }
}
