import kit

RoomOffer {
    slug: "SafeBox_Extend"
    icon: "icon/strongbox/steel"
    questionSlug: "SafeBox_ExtendAsk"
}
