import QtQuick
import QtQuick.Layouts

// Takes the room left over in a row or column.
Item {
    Layout.fillWidth: true
    Layout.fillHeight: true
}
