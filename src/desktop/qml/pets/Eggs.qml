import kit

Item {
    Hint { widget: panel.noEggMark; picture: "icon/cosmic-egg/slate"; textSlug: "Pet_NoEggs" }
    Side {
        widget: panel.details
        spacing: 18

        PetHead { widget: panel.details }
        GameText { widget: panel.details.t_Descript; size: 28; wrap: true }
        GameNote { slug: "Pet_HatchNote" }
    }
    Side {
        onRight: true
        slug: "Pet_MyEggs"

        PetTiles { widget: panel.slots }
    }
    GameCost {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: actions.top
        anchors.bottomMargin: 14
        widget: panel.incubators
        kind: "hud"
        slug: "Pet_Incubators"
        implicitWidth: 300
    }
    Actions {
        id: actions

        widget: panel.details

        GameButton { widget: panel.details.hatch; slug: "Pet_Hatch"; pointer: panel.hatchingTutorial }
        GameButton { widget: panel.details.hatchAll; slug: "Pet_HatchAll"; kind: "confirm" }
    }
}
