import kit

// An `ArtifactCard`, as a cell of the grid.
GameListRow {
    widget: row
    spacing: 14

    component Small: GameText {
        size: Theme.tiny
        tone: Theme.muted
        Layout.fillWidth: false
    }

    GameTile {
        image: row.icon
        count: row.t_Amount
        grade: 8
        size: 124

        Flourish { widget: row.successEffect; size: 240 }
        Flourish { widget: row.failedEffect; size: 240; hue: "shadow" }
    }
    GameColumn {
        spacing: 0

        GameText { widget: row.t_Name; size: 28; tone: Theme.gold; bold: true }
        GameRow {
            spacing: 5

            Small { content: "Lv." }
            Small { widget: row.t_Level; tone: Theme.text; bold: true }
            Small { content: "/" }
            Small { widget: row.t_MaxLevel }
        }
        GameStat { label: row.t_Descript; value: row.t_DescriptValue; size: Theme.tiny }
        GameStat { label: row.t_Probability; value: row.t_ProbabilityValue; size: Theme.tiny }
    }
    GameButton { widget: row.levelUp; slug: "Artifact_Attempt"; kind: "confirm"; size: Theme.small; implicitWidth: 124 }
    GameButton { widget: row.max; slug: "Growth_Max"; kind: "plain"; size: Theme.tiny; implicitWidth: 124 }
}
