BlessingOffer {
    slug: "Blessing_SecondTitle"
    icon: "icon/cubeforce/purple"
    gainSlug: "Blessing_SecondGain"
    termsSlug: "Blessing_SecondTerms"
}
