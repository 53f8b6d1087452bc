import QtQuick

// Shows which part of `view` is in sight, just outside its right edge.
Rectangle {
    property Flickable view

    // A view squeezed to nothing, as the quest boards' in a mode, has nothing to scroll either.
    visible: view.height > 0 && view.visibleArea.heightRatio < 0.999 && view.contentHeight > view.height
    x: parent.width + 6
    y: Math.max(0, Math.min(1, view.visibleArea.yPosition / (1 - view.visibleArea.heightRatio) || 0)) * (parent.height - height)
    width: 6
    height: Math.max(40, view.visibleArea.heightRatio * parent.height)
    radius: 3
    color: Theme.hudTrim
}
