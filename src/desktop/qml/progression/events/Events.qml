import QtQuick
import QtQuick.Layouts
import kit
import "../shop"

GameWindow {
    slug: "Event_Title"
    frameWidth: 1720
    frameHeight: 940

    GameRow {
        spacing: 28
        Layout.fillHeight: true
        Layout.fillWidth: true

        GameScroll {
            Layout.preferredWidth: 380
            Layout.maximumWidth: 380
            Layout.fillHeight: true

            GameTabs {
                vertical: true
                Layout.preferredWidth: 372

                GameTab { widget: panel.holidayTab; slug: "Event_Holiday"; icon: "icon/party-popper/red" }
                GameTab { widget: panel.firstBuyTab; slug: "Event_FirstBuy"; icon: "icon/crown-coin/gold" }
                GameRepeater {
                    widget: panel.tabs

                    GameTab { widget: row; label: row.t_Name }
                }
            }
        }
        GameColumn {
            widget: panel.pages
            Layout.fillWidth: true
            Layout.fillHeight: true

            EventPage { widget: panel.pages.attend }
            EventPage { widget: panel.pages.levels }
            EventPage { widget: panel.pages.single }
            EventPage {
                widget: panel.pages.payments

                GameText { widget: panel.pages.payments.t_CurrentTotalPay; size: Theme.large; bold: true; tone: Theme.gold }
            }

            GameColumn {
                widget: panel.pages.holiday
                spacing: 18
                Layout.fillHeight: true

                GameCard {
                    slug: "Event_Holiday"
                    icon: "icon/party-popper/red"
                    kind: "well"
                    Layout.fillWidth: true

                    GameNote { slug: "Event_HolidayNote" }
                }
                ShopRows {
                    widget: panel.pages.holiday.products
                    emptySlug: "Event_HolidayNone"
                }
            }
            GameColumn {
                widget: panel.pages.firstBuy
                spacing: 24
                Layout.fillHeight: true

                GameCard {
                    slug: "Event_FirstBuy"
                    icon: "icon/crown-coin/gold"
                    kind: "well"
                    Layout.fillWidth: true

                    GameNote { slug: "Event_FirstBuyNote" }
                }
                GameRow {
                    spacing: 28
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillWidth: false

                    GameRepeater {
                        widget: panel.pages.firstBuy.rewards

                        GameTile { widget: row; size: 180 }
                    }
                }
                GameSpacer {
                }
                GameButton {
                    widget: panel.pages.firstBuy.shop
                    slug: "Event_ToShop"
                    kind: "secondary"
                    implicitWidth: 360
                    Layout.alignment: Qt.AlignHCenter
                }
                GameButton {
                    widget: panel.pages.firstBuy.claim
                    slug: "Event_Claim"
                    implicitWidth: 360
                    Layout.alignment: Qt.AlignHCenter
                }
                GameButton {
                    widget: panel.pages.firstBuy.claimed
                    slug: "Event_Claimed"
                    kind: "plain"
                    implicitWidth: 360
                    Layout.alignment: Qt.AlignHCenter
                }
            }
        }
    }
}
