import kit

GameWindow {
    slug: "Misc_Title"
    frameWidth: 680

    MiscCard { widget: panel.card }
}
