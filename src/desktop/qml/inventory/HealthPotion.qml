PotionButton {
    slot: 1
}
