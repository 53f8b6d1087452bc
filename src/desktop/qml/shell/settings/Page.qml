import kit

// The cards of one tab, from the top down.
Item {
    default property alias cards: column.data

    GameColumn {
        id: column

        width: parent.width
    }
}
