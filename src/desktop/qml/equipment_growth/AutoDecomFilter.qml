import kit

FilterWindow {
    slug: "Filter_AutoDecomTitle"
    hintSlug: "Filter_AutoDecomHint"
    sections: [["Filter_Grades", 0, 7], ["Filter_Kinds", 7, 3]]
}
