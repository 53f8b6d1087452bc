import QtQuick
import kit
import "../paid"

// A `game::HolidayProduct`: the shop's card of a paid product, with a button for its details.
PaidCard {
    GameIconButton {
        x: 12
        y: 60
        widget: panel.detail
        size: Theme.touch
        hue: "navy"
        icon: "icon/magnifying-glass/white"
        iconShare: 0.5
    }
}
