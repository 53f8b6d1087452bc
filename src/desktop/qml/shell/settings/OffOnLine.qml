// A switch whose level 1 is "on".
LevelLine {
    levels: ["Settings_Off", "Settings_On"]
    reversed: true
}
