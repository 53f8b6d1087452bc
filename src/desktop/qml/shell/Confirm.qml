import QtQuick
import kit

Question {
    slug: "Common_Notice"
    message: panel.t_ButtonContent

    GameButton { widget: panel.cancel; slug: "Common_Cancel"; kind: "plain" }
    GameButton { widget: panel.ok; slug: "Common_Ok" }
}
