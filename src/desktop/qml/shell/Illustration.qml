import kit

// A picture that covers the whole canvas, whatever its shape.
Image {
    property string picture
    // The picture's height over its width.
    property real value: 9 / 16
    readonly property real overhang: 10
    readonly property bool tallEnough: parent.width * value >= parent.height

    anchors.centerIn: parent
    width: (parent.width + overhang) * (tallEnough ? 1 : value + 1)
    height: tallEnough ? width * value : parent.height + overhang
    source: Theme.url(picture)
}
