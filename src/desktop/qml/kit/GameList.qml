import QtQuick

// A scrolling list that builds only the rows in sight. In its delegate, `row` is the row's widget.
Scroller {
    id: root

    default property alias delegate: list.delegate
    property alias spacing: list.spacing
    property bool horizontal: false

    function fit() {
        for (const item of Array.from(list.contentItem.children)) {
            if (!horizontal)
                item.width = list.width;
        }
    }

    view: list
    data: ListView {
        id: list

        anchors.fill: parent
        orientation: root.horizontal ? ListView.Horizontal : ListView.Vertical
        model: root.live.children
        spacing: 10
        clip: true
        cacheBuffer: 0
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        contentItem.onChildrenChanged: root.fit()
        onWidthChanged: root.fit()
    }
}
