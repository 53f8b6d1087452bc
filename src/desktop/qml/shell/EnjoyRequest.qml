import QtQuick
import kit

Question {
    icon: "icon/campfire/fire"
    messageSlug: "Hub_Enjoy"

    GameButton { widget: panel.no; slug: "Hub_EnjoyNo"; kind: "plain" }
    GameButton { widget: panel.yes; slug: "Hub_EnjoyYes" }
}
