import kit

// A card at the left edge of a page; or, `onRight`, one that takes the whole height of the right edge.
GameCard {
    property bool onRight: false

    x: onRight ? parent.width - width : 0
    width: 580
    height: onRight ? parent.height : implicitHeight
    kind: "hud"
}
