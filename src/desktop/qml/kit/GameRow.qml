import QtQuick
import QtQuick.Layouts
import Hearthline

RowLayout {
    id: root

    property QtObject widget
    readonly property WidgetState live: Ui.show(widget)

    visible: live.shown
    opacity: live.alpha
    transform: Motion { of: root.live }
    spacing: Theme.gap
    Layout.fillHeight: false
}
