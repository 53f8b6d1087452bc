import kit

Item {
    Hint { widget: panel.noPetMark; picture: "icon/paw/slate"; textSlug: "Pet_None" }
    Side {
        widget: panel.details

        PetHead { widget: panel.details }
        PetLines { widget: panel.details.lines }
    }
    GameCost {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: actions.top
        anchors.bottomMargin: 14
        widget: panel.scrolls
        kind: "hud"
        slug: "Pet_Scrolls"
        implicitWidth: 360
    }
    Actions {
        id: actions

        widget: panel.details

        GameButton { widget: panel.details.summon; slug: "Pet_Summon" }
        GameButton { widget: panel.details.dismiss; slug: "Pet_Dismiss"; kind: "plain" }
        GameButton { widget: panel.reroll; slug: "Pet_Reroll"; kind: "secondary" }
        GameButton { widget: panel.details.auto; slug: "Pet_Auto"; kind: "special"; implicitWidth: 150 }
    }
}
