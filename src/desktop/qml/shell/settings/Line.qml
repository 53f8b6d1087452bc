import kit

// One setting: its name over an optional hint, and beside them its controls, which are the children.
GameRow {
    id: root

    property string slug
    property string hint

    Layout.minimumHeight: Theme.touch

    GameColumn {
        spacing: 0
        Layout.fillWidth: false
        Layout.preferredWidth: 470

        GameText { slug: root.slug; bold: true }
        GameText { visible: root.hint !== ""; slug: root.hint; size: Theme.tiny; tone: Theme.muted }
    }
}
