import QtQuick
import QtQuick.Layouts

// A column that scrolls, for long texts and forms.
GameItem {
    default property alias content: column.data
    property alias spacing: column.spacing
    property alias contentY: view.contentY

    Layout.fillWidth: true
    Layout.fillHeight: true

    Flickable {
        id: view

        anchors.fill: parent
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        GameColumn {
            id: column

            width: view.width
        }
    }
    ScrollBar {
        view: view
    }
}
