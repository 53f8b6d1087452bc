import QtQuick
import kit

Rectangle {
    gradient: Gradient {
        GradientStop { position: 0; color: "#0d0e1a" }
        GradientStop { position: 0.6; color: "#232142" }
        GradientStop { position: 1; color: "#5a3128" }
    }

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
