import QtQuick

// A picture from content/skins, stretched between corners of `corner` pixels.
BorderImage {
    property string skin
    property int corner

    anchors.fill: parent
    source: Theme.url("skin/" + skin)
    border.left: corner
    border.right: corner
    border.top: corner
    border.bottom: corner
}
