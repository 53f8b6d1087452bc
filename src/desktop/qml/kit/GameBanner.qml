import QtQuick

// A dark band that fades out at both ends, behind announcements. Its children stack in a column.
GameItem {
    default property alias content: column.data

    implicitWidth: 1100
    implicitHeight: column.implicitHeight + 36

    GameSkin {
        skin: "band/navy"
        corner: 4
        border.left: 0
        border.right: 0
    }
    GameColumn {
        id: column

        anchors.centerIn: parent
        width: parent.width * 0.76
        spacing: 4
    }
}
