import QtQuick
import QtQuick.Layouts
import Hearthline

// Shows the layouts of its widget's child panels over its own area, in child order. Each loads when first shown.
GamePanel {
    id: host

    Layout.fillWidth: true
    Layout.fillHeight: true

    Repeater {
        model: host.live.children

        GamePanel {
            id: page

            anchors.fill: parent
            z: place
            widget: row
            live: Ui.page(widget)

            LayoutLoader {
                anchors.fill: parent
                panel: page.widget
                wanted: page.live.shown
            }
        }
    }
}
