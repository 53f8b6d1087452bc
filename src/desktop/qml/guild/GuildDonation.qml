import kit

// A `game::GuildDonationManager`'s donation window: gold, guild tokens and diamonds side by side.
GameWindow {
    slug: "GuildDonation_Title"
    frameWidth: 1560
    spacing: 16

    GameNote { slug: "GuildDonation_Note" }
    GameRow {
        spacing: 20

        GameRepeater {
            widget: panel.kinds

            GameCard {
                widget: row
                spacing: 12
                Layout.fillWidth: true
                Layout.preferredWidth: 480

                GameRow {
                    spacing: 12

                    GameImage { widget: row.icon; size: 72 }
                    GameText { widget: row.t_Name; size: Theme.large; bold: true; tone: Theme.gold }
                    GameText { slug: "GuildDonation_Today"; tone: Theme.muted; horizontalAlignment: Text.AlignRight }
                    GameText { widget: row.t_Count; bold: true; Layout.maximumWidth: 90; horizontalAlignment: Text.AlignRight }
                }
                GameDivider {}
                GameStat { icon: "icon/laurels/gold"; slug: "GuildDonation_Fame"; value: row.t_Contribution }
                GameStat { icon: "icon/vertical-banner/blue"; slug: "GuildDonation_Point"; value: row.t_GuildPoint }
                GameStat { icon: "icon/wax-seal/red"; slug: "GuildDonation_Orders"; value: row.t_GuildOrders }
                GameDivider {}
                GameRow {
                    spacing: 8

                    GameButton { widget: row.minus; icon: "icon/ui-minus/white"; kind: "plain"; Layout.fillWidth: false }
                    Item {
                        implicitHeight: Theme.touch
                        Layout.fillWidth: true

                        GamePlate { kind: "well" }
                        GameText { anchors.fill: parent; widget: row.t_Value; size: Theme.large; bold: true; centered: true; tone: Theme.gold }
                    }
                    GameButton { widget: row.plus; icon: "icon/ui-plus/white"; kind: "plain"; Layout.fillWidth: false }
                }
                GameSlider { widget: row.slider }
                GameRow {
                    spacing: 10

                    GameText { slug: "GuildDonation_Held"; size: Theme.small; tone: Theme.muted; Layout.fillWidth: false }
                    GameCost { widget: row.held }
                }
                GameRow {
                    spacing: 10

                    GameCost { widget: row.cost }
                    GameButton { widget: row.donate; slug: "GuildDonation_Donate"; kind: "confirm"; Layout.fillWidth: true }
                }
            }
        }
    }
}
