import QtQuick

// The picture of a widget, or the fixed `picture` while the widget has none.
GameItem {
    id: root

    property string picture
    property real size: 64
    // Whether the widget's fill sweeps the picture away like a clock's hand, for cool-downs.
    property bool radial: false
    property alias fillMode: image.fillMode
    readonly property string shownPicture: live.picture || picture
    readonly property int percent: radial ? Math.ceil(live.fill * 50) * 2 : 100

    implicitWidth: size
    implicitHeight: size

    Image {
        id: image

        readonly property int pixels: Theme.pictureSize(Math.max(width, height))

        anchors.fill: parent
        source: root.shownPicture && width > 0 ? Theme.url(root.shownPicture + Theme.effects(root.live, root.percent)) : ""
        sourceSize: Qt.size(pixels, pixels)
        fillMode: Image.PreserveAspectFit
    }
}
