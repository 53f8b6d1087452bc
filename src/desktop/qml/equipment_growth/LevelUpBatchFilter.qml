import kit

FilterWindow {
    slug: "Filter_LevelUpBatchTitle"
    hintSlug: "Filter_LevelUpBatchHint"
    sections: [["Filter_Grades", 0, 7], ["Decom_Options", 7, 2]]
}
