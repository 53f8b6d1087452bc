import kit

// The frame of a mode's result, for a game::PopupAnimation. Its children stack in a column.
GameItem {
    default property alias content: window.content
    property alias title: window.title
    property alias slug: window.slug
    property alias frameWidth: window.frameWidth

    anchors.fill: parent
    widget: panel.boader

    GameWindow {
        id: window

        popup: panel.textsTransform
    }
}
