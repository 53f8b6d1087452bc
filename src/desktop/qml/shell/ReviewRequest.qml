import QtQuick
import kit

Question {
    icon: "icon/round-star/gold"
    messageSlug: "Hub_Review"

    GameButton { widget: panel.later; slug: "Common_Close"; kind: "plain" }
    GameButton { widget: panel.store; slug: "Hub_ReviewGo" }
}
