import "../login"

NameEntry {
    slug: "CharacterSelect_NameTitle"
    icon: "icon/quill-ink/gold"
    messageSlug: "CharacterSelect_NameMessage"
    hintSlug: "CharacterSelect_NameHint"
}
