import QtQuick
import kit
import "../paid"

// A `game::HolidayProduct`: the shop's card of a paid product, with a button for its details beside the buy
// button, where it covers neither the name nor the badges.
PaidCard {
    id: card

    GameIconButton {
        parent: card.buyRow
        widget: panel.detail
        size: Theme.touch
        hue: "navy"
        icon: "icon/open-book/white"
        iconShare: 0.5
    }
}
