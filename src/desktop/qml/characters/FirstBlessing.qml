BlessingOffer {
    slug: "Blessing_FirstTitle"
    icon: "icon/cubeforce/holy"
    gainSlug: "Blessing_FirstGain"
    termsSlug: "Blessing_FirstTerms"
}
