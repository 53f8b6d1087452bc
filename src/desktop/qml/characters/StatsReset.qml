PaidReset {
    slug: "Status_ResetTitle"
    messageSlug: "Status_ResetText"
}
