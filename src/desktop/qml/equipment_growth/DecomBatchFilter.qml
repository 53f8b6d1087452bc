import kit

FilterWindow {
    slug: "Filter_DecomBatchTitle"
    hintSlug: "Filter_DecomBatchHint"
    sections: [["Filter_Grades", 0, 7], ["Filter_Kinds", 7, 3], ["Decom_Options", 10, 2]]
}
