import kit

GameWindow {
    slug: "Pet_EggDetails"
    frameWidth: 700

    PetHead { widget: panel.head; bareCount: true }
    GameText { widget: panel.d_Descript; size: 28; wrap: true; Layout.margins: 8 }
}
