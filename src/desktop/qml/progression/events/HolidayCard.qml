import QtQuick
import kit
import "../paid"

// A `game::HolidayProduct`: the shop's card of a paid product, with a button for its details. The card's own
// contents button is at its top left, so this one sits on the right, under the benefit badge.
PaidCard {
    GameIconButton {
        x: parent.width - width - 12
        y: 56
        widget: panel.detail
        size: Theme.touch
        hue: "navy"
        icon: "icon/open-book/white"
        iconShare: 0.5
    }
}
