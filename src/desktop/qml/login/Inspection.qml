Stop {
    slug: "Login_InspectionTitle"
    messageSlug: "Login_InspectionMessage"
    icon: "icon/hammer-nails/bronze"
}
