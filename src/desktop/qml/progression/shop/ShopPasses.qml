import QtQuick
import kit

// The passes: the layouts of whatever panels the passes put here.
GameItem {
    anchors.fill: parent

    GameHost { anchors.fill: parent; widget: panel }
    Repeater { id: passes; model: Ui.show(panel).children; Item {} }
    GameNote {
        anchors.centerIn: parent
        visible: passes.count === 0
        slug: "Shop_Empty"
    }
}
