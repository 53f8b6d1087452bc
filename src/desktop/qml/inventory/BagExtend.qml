import kit

RoomOffer {
    slug: "Bag_Extend"
    icon: "icon/knapsack/leather"
    question: panel.t_ExtendContent

    GameSlider { widget: panel.slider }
}
