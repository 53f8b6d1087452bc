import kit

GameListRow {
    implicitHeight: 124
    dotInset: 18

    GameTile {
        image: row.image
        size: 100

        GameImage { anchors.centerIn: parent; widget: row.levelUpEffect; picture: "skin/rays/gold"; size: 150 }
    }
    GameColumn {
        spacing: 6

        GameText { widget: row.t_Name; bold: true }
        GameRow {
            spacing: 10

            SkillKind { markers: row.type_GO }
            GameBadge { widget: row.shortcutMark; slug: "Skill_OnBar"; tone: "#a8742c" }
            GameSpacer {}
        }
    }
    GameText { widget: row.t_Level; bold: true; tone: Theme.gold; Layout.fillWidth: false; Layout.rightMargin: 12 }
}
