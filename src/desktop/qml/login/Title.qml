import kit
import "../shell"

Item {
    // Dusk deepens towards the top and the bottom, so that the lettering stands clear of the village.
    Rectangle {
        width: parent.width
        height: parent.height * 0.56
        gradient: Gradient {
            GradientStop { position: 0; color: "#f0141230" }
            GradientStop { position: 0.6; color: "#98201a3c" }
            GradientStop { position: 1; color: "#00201a3c" }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 220
        gradient: Gradient {
            GradientStop { position: 0; color: "#000d0e1a" }
            GradientStop { position: 1; color: "#e80d0e1a" }
        }
    }
    Logo { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height / 2 - 500; widget: panel.logo }
    GameColumn {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 50
        width: 1400

        GameTitle { widget: panel.t_PressAnyKey; slug: "Login_PressAnyKey"; size: Theme.title; outlined: true; centered: true }
        GameText { widget: panel.t_Login; bold: true; outlined: true; centered: true }
    }
    GameText { x: 28; y: parent.height - 52; widget: panel.t_Version; size: Theme.tiny; tone: Theme.muted }
}
