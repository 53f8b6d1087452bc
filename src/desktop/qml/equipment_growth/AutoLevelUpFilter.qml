import kit

FilterWindow {
    slug: "Filter_AutoLevelUpTitle"
    hintSlug: "Filter_AutoLevelUpHint"
    columns: 7
    frameWidth: 1760
    sections: [["Filter_Grades", 0, 7], ["Filter_Kinds", 7, 3], ["Filter_Slots", 10, 12]]
}
