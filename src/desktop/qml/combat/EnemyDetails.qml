import kit

GameWindow {
    slug: "Combat_EnemyDetails"
    frameWidth: 980

    GameRow {
        spacing: 28

        GameTile { widget: panel.tile; size: 190 }
        GameColumn {
            Layout.fillWidth: true
            spacing: 8

            GameText { widget: panel.t_Type; size: Theme.small; tone: Theme.muted }
            GameTitle { widget: panel.t_Name; size: Theme.title }
            GameStat { icon: "icon/crossed-swords/gold"; slug: "Combat_Power"; value: panel.t_CombatPower; Layout.maximumWidth: 400 }
        }
    }
    GameCard {
        kind: "well"

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 44
            rowSpacing: 10

            GameStat { icon: "icon/hearts/red"; slug: "체력"; value: panel.t_Health }
            GameStat { icon: "icon/broadsword/orange"; slug: "공격력"; value: panel.t_Damage }
            GameStat { icon: "icon/checked-shield/steel"; slug: "방어력"; value: panel.t_DefensePower }
            GameStat { icon: "icon/bullseye/yellow"; slug: "치명확률"; value: panel.t_Critical }
            GameStat { icon: "icon/sword-wound/red"; slug: "치명공격력"; value: panel.t_CriticalPower }
            GameStat { icon: "icon/pierced-body/bronze"; slug: "방어관통력"; value: panel.t_Penetration }
            GameStat { icon: "icon/shield-reflect/silver"; slug: "피해감소"; value: panel.t_DamageDecrease }
            GameStat { icon: "icon/dodging/teal"; slug: "회피율"; value: panel.t_Evade }
            GameStat { icon: "icon/vampire-dracula/red"; slug: "흡혈"; value: panel.t_Bloodshed }
        }
    }
}
