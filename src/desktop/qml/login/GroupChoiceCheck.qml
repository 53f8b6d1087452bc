import kit
import "../shell"

Question {
    slug: "Login_GroupTitle"
    message: panel.t_ChosenGroup
    icon: "icon/castle/gold"

    GameButton { widget: panel.cancel; slug: "Common_Cancel"; kind: "plain" }
    GameButton { widget: panel.ok; slug: "Login_Begin" }
}
