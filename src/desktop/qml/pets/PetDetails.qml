import kit

GameWindow {
    slug: "Pet_Details"
    frameWidth: 700

    PetHead { widget: panel.head; bareCount: true }
    PetLines { widget: panel.lines }
}
