import kit

GameWindow {
    slug: "Coupon_Title"
    frameWidth: 940

    GameImage { picture: "icon/present/red"; size: 150; Layout.alignment: Qt.AlignHCenter }
    GameNote { slug: "Coupon_Text"; centered: true }
    GameInput { widget: panel.code; slug: "Coupon_Code" }
    GameButton { widget: panel.apply; slug: "Coupon_Apply"; Layout.alignment: Qt.AlignHCenter }
}
