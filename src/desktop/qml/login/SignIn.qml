import kit
import "../shell"

Item {
    component Way: GameButton {
        implicitWidth: 500
        implicitHeight: 100
        size: 32
    }

    Logo { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height / 2 - 500 }
    GameRow {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 205
        spacing: 32

        Way { widget: panel.google; slug: "Login_Google"; icon: "icon/world/white"; kind: "secondary" }
        Way { widget: panel.apple; slug: "Login_Apple"; icon: "icon/shiny-apple/white"; kind: "plain" }
        Way { widget: panel.development; slug: "Login_Development"; icon: "icon/laptop/white"; kind: "special" }
        Way { widget: panel.guest; slug: "Login_Guest"; icon: "icon/hood/leather" }
    }
}
