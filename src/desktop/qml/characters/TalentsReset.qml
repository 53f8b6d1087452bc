import kit

PaidReset {
    slug: "SkyForce_ResetTitle"
    messageSlug: "SkyForce_ResetText"

    GameCost { slug: "SkyForce_Returned"; icon: "icon/floating-crystal/holy"; value: panel.t_Init_SkyStone; implicitWidth: 250 }
}
