import kit

Item {
    Side {
        slug: "Pet_Synthesis"
        icon: "icon/magic-swirl/purple"
        spacing: 18

        GameText { slug: "Pet_SynthesisAbout"; size: 28; wrap: true }
        GameNote { slug: "Pet_SynthesisNote" }
        GameDivider { Layout.fillWidth: true }
        GameStat { icon: "icon/upgrade/green"; slug: "Pet_SynthesisChance"; value: panel.t_Chance; tone: Theme.good }
        GameStat { icon: "icon/paw/orange"; slug: "Pet_SynthesisCount"; value: panel.t_SyntheticCount }
        GameStat { icon: "icon/two-coins/gold"; slug: "Pet_SynthesisCost"; value: panel.t_ConsomeGold; tone: Theme.gold }
    }
    Item {
        anchors.centerIn: parent

        GameRepeater {
            widget: panel.materials

            GameTile {
                x: [-190, 0, 190][place] - width / 2
                y: [-170, -290, -170][place]
                widget: row
                size: 170

                GameImage { anchors.centerIn: parent; widget: row.plus; picture: "icon/ui-plus/slate"; size: 70 }
            }
        }
    }
    Actions {
        GameButton { widget: panel.all; slug: "Pet_SelectAll"; kind: "secondary" }
        GameButton { widget: panel.start; slug: "Pet_Synthesis" }
    }
}
