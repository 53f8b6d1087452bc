import kit

GameWindow {
    slug: "Family_Title"
    frameWidth: 800
    frameShift: Theme.width / 2 - 450
    spacing: 10

    GameCard {
        title: panel.t_FamilyName
        icon: "icon/family-tree/gold"
        kind: "well"
        spacing: 2
        padding: 16

        GameStat { slug: "Family_Level"; value: panel.t_FamilyLevel }
        GameStat { slug: "Family_CombatPower"; value: panel.t_FamilyCP }
        GameStat { slug: "Family_Ability"; value: panel.t_FamilyAbility }
    }
    GameRepeater {
        widget: panel.stats

        GameRow {
            widget: row
            spacing: 10

            GameStat { image: row.icon; label: row.t_AbilityType; value: row.t_AbilityValue; tone: Theme.good }
            GameIconButton { widget: row.minus; icon: "icon/ui-minus/white"; size: Theme.touch; iconShare: 0.45 }
            GameText { widget: row.t_Status; bold: true; centered: true; Layout.minimumWidth: 60; Layout.maximumWidth: 60 }
            GameIconButton { widget: row.plus; icon: "icon/ui-plus/white"; size: Theme.touch; iconShare: 0.45 }
            GameButton { widget: row.all; slug: "Family_All"; kind: "secondary"; size: Theme.small; implicitWidth: 110; implicitHeight: Theme.touch }
        }
    }
    GameRow {
        GameStat { slug: "Family_Points"; value: panel.t_StatPoint; size: 32; tone: Theme.gold }
        GameButton { widget: panel.reset; slug: "Family_Reset"; kind: "plain"; Layout.leftMargin: 130 }
    }
    GameNote { slug: "Family_Note"; size: Theme.tiny }
}
