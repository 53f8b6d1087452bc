PotionButton {
    slot: 0
}
