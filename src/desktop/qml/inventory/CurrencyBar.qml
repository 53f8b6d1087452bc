import kit

Item {
    GameZone {
        zone: Theme.currencyZone

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            GameCost { widget: panel.gold; kind: "hud"; width: 290 }
            GameCost { widget: panel.diamond; kind: "hud"; width: 230 }
        }
    }
}
