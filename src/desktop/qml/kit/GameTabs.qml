import QtQuick
import QtQuick.Layouts

// A strip of GameTab items, side by side or `vertical`.
GridLayout {
    property bool vertical: false

    flow: vertical ? GridLayout.TopToBottom : GridLayout.LeftToRight
    columnSpacing: 8
    rowSpacing: 8
    Layout.fillWidth: !vertical
    Layout.fillHeight: false
    Layout.alignment: Qt.AlignTop
}
