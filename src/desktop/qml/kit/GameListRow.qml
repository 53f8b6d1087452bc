import QtQuick
import QtQuick.Layouts
import Hearthline

// A row of a list, on a plate; tappable when its widget is a button or a toggle. Its children line up sideways.
GameTap {
    id: root

    default property alias content: line.data
    // A widget that is shown while the row is chosen.
    property QtObject mark: widget?.mark ?? null
    property alias kind: plate.kind
    property alias highlighted: plate.highlighted
    property alias spacing: line.spacing

    implicitWidth: line.implicitWidth + 36
    implicitHeight: Math.max(Theme.touch, line.implicitHeight + 24)
    scale: pressed ? 0.985 : 1
    Layout.fillWidth: true

    GamePlate {
        id: plate

        highlighted: root.mark ? Ui.show(root.mark).shown : root.live.on
    }
    GameRow {
        id: line

        anchors.fill: parent
        anchors.leftMargin: 18
        anchors.rightMargin: 18
    }
}
