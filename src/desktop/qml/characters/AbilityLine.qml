import kit

// An `AbilityLine`, as a row of a list.
GameStat {
    widget: row
    image: row.icon
    label: row.t_AbilityType
    value: row.t_AbilityValue
    size: Theme.small
}
