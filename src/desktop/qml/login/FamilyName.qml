NameEntry {
    slug: "Login_FamilyTitle"
    icon: "icon/family-tree/gold"
    messageSlug: "Login_FamilyMessage"
    hintSlug: "Login_FamilyHint"
    cancelSlug: "Login_Back"
}
