import QtQuick
import Hearthline

// The base of the kit: follows the visibility, alpha, scale and offset of its widget, which is optional.
Item {
    id: root

    property QtObject widget
    property WidgetState live: Ui.show(widget)

    visible: live.shown
    opacity: live.alpha
    transform: Motion { of: root.live }
}
