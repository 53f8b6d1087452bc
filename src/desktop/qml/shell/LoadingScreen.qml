import QtQuick
import kit

Item {
    Illustration { picture: "skin/dusk" }
    Logo { anchors.centerIn: parent; anchors.verticalCenterOffset: -80; widget: panel.logo }
    GameBar {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 160
        width: 1100
        height: 42
        widget: panel.progressSlider
        label: panel.t_Progress
        tone: Theme.experience
    }
}
