import kit

GameWindow {
    slug: "Summon_Title"
    frameWidth: 1600
    frameHeight: 900

    GameRow {
        spacing: 24
        Layout.fillHeight: true

        GameColumn {
            Layout.fillHeight: true

            SummonPortal { Layout.fillWidth: true; Layout.fillHeight: true }
            GameRow {
                SummonOffer {
                    id: ad

                    widget: panel.ad
                    slug: "Summon_Ad"
                    icon: "icon/present/green"
                    hue: "green"

                    GameText { visible: !ad.locked; slug: "Summon_AdWatch"; bold: true }
                    GameText { visible: ad.locked; widget: panel.ad.lock.t_ADTime; bold: true }
                }
                GameRepeater {
                    widget: panel.offers

                    SummonOffer {
                        widget: row
                        title: row.t_Title
                        icon: ["icon/locked-chest/bronze", "icon/chest/silver", "icon/open-treasure-chest/gold"][place % 3]

                        GameImage { widget: row.consomeGoodsIcon; size: 48 }
                        GameText { widget: row.consomeGoodsText; bold: true }
                    }
                }
            }
        }
        GameColumn {
            Layout.fillHeight: true
            Layout.maximumWidth: 380

            GameCost { image: panel.ticketIcon; value: panel.t_Ticket; Layout.fillWidth: true }
            GameCost { widget: panel.diamonds; Layout.fillWidth: true }
            GameCard {
                slug: "Summon_Chances"
                spacing: 20
                Layout.fillHeight: true

                GameRepeater {
                    widget: panel.chances

                    GameStat { widget: row }
                }
            }
            GameNote { slug: "Summon_Note"; size: Theme.tiny; centered: true }
        }
    }
}
