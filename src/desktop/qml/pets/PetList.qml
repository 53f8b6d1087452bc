import kit

Item {
    Side {
        onRight: true
        slug: "Pet_Mine"

        PetTiles { widget: panel.slots }
        GameRow {
            GameButton { widget: panel.bonus; slug: "Pet_BonusTitle"; kind: "secondary"; Layout.fillWidth: true }
            GameButton { widget: panel.sort; slug: "Pet_Sort"; kind: "plain"; icon: Ui.show(panel.sort.image).picture; size: 28; Layout.fillWidth: true }
        }
    }
}
