import kit

// Opens the next locked rune cell of a piece for diamonds.
GameWindow {
    slug: "Rune_ExtendTitle"
    frameWidth: 760

    GameRow {
        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter

        GameImage { picture: "icon/padlock/gold"; size: 96 }
        GameNote { slug: "Rune_ExtendNote"; Layout.preferredWidth: 480 }
    }
    GameStat { icon: "icon/cut-diamond/ice"; slug: "Rune_ExtendPrice"; value: panel.t_ExtendPrice; tone: Theme.info }
    GameRow {
        spacing: Theme.gap
        Layout.fillWidth: true

        GameButton { widget: panel.cancel; slug: "Common_Cancel"; kind: "plain"; Layout.fillWidth: true }
        GameButton { widget: panel.ok; slug: "Rune_Open"; Layout.fillWidth: true }
    }
}
