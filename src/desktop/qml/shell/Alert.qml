import QtQuick
import kit

Question {
    slug: "Common_Notice"
    message: panel.t_Content

    GameButton { widget: panel.ok; slug: "Common_Ok" }
}
