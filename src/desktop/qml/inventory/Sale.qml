CountWindow {
    slug: "Misc_SaleTitle"
    okSlug: "Misc_Sell"
}
