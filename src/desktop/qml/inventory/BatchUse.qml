CountWindow {
    slug: "Misc_BatchTitle"
    okSlug: "Misc_Use"
}
