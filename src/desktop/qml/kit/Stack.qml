import QtQuick
import QtQuick.Layouts

// A column that fills its parent if one of its items wants to grow, and otherwise keeps to the top.
ColumnLayout {
    property real margin: 0

    x: margin
    y: margin
    width: parent.width - 2 * margin
    height: Math.min(parent.height - 2 * margin, Layout.maximumHeight)
    spacing: Theme.gap
}
