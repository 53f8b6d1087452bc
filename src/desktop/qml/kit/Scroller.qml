import QtQuick
import QtQuick.Layouts

// What lists and grids share: a scroll bar, a note for when there are no rows, and the game's requests to scroll.
GameItem {
    id: root

    property Flickable view
    property string emptySlug
    readonly property int scrollRequests: live.scrollRequests

    function scroll() {
        if (scrollRequests > 0) {
            view.forceLayout();
            view.positionViewAtIndex(live.index, ListView.Contain);
        }
    }

    implicitWidth: 200
    implicitHeight: 200
    Layout.fillWidth: true
    Layout.fillHeight: true
    onScrollRequestsChanged: Qt.callLater(scroll)

    ScrollBar {
        view: root.view
    }
    GameNote {
        anchors.fill: parent
        visible: root.live.count === 0
        slug: root.emptySlug
        centered: true
    }
}
