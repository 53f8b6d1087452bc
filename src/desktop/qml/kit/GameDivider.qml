import QtQuick
import QtQuick.Layouts

Image {
    source: Theme.url("skin/divider/gold")
    Layout.fillWidth: true
    Layout.preferredWidth: 0
}
