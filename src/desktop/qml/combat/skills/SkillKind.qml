import kit

// Says whether a skill is a passive, a buff or an attack.
Row {
    property QtObject markers

    GameBadge { widget: Ui.row(markers, 0); slug: "Skill_Passive"; tone: "#56608c" }
    GameBadge { widget: Ui.row(markers, 1); slug: "Skill_Buff"; tone: "#2f8a4a" }
    GameBadge { widget: Ui.row(markers, 2); slug: "Skill_Active"; tone: "#c2473c" }
}
