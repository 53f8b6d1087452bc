Stop {
    slug: "Login_UpdateTitle"
    messageSlug: "Login_UpdateMessage"
    icon: "icon/upgrade/green"
    linkSlug: "Login_Store"
}
