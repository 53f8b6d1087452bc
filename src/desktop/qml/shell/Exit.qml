import QtQuick
import kit

Question {
    slug: "Hub_Exit"
    icon: "icon/exit-door/wood"
    messageSlug: "Additional_377"

    GameButton { widget: panel.cancel; slug: "Common_Cancel"; kind: "plain" }
    GameButton { widget: panel.ok; slug: "Hub_Exit"; kind: "danger" }
}
