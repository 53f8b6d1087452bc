Stop {
    slug: "Login_OfflineTitle"
    messageSlug: "Login_OfflineMessage"
    icon: "icon/unplugged/steel"
}
