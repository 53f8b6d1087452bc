import kit

// The boss's name over its close-up, while the rest of the screen is hidden.
Item {
    GameBanner {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.7

        GameText { widget: panel.t_SubName; size: Theme.normal; tone: Theme.gold; centered: true; outlined: true }
        GameText { widget: panel.t_Name; size: Theme.huge; bold: true; centered: true; outlined: true }
    }
}
