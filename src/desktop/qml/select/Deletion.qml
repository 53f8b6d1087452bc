import "../login"

NameEntry {
    slug: "CharacterSelect_DeleteTitle"
    icon: "icon/trash-can/red"
    messageSlug: "CharacterSelect_DeleteMessage"
    hintSlug: "CharacterSelect_NameHint"
    note: panel.t_DeletePlaceholder
    okSlug: "CharacterSelect_Delete"
    okKind: "danger"
}
