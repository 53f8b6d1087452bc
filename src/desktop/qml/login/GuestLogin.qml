import kit
import "../shell"

Question {
    slug: "Login_GuestTitle"
    messageSlug: "Login_GuestMessage"
    icon: "icon/hood/leather"

    GameButton { widget: panel.cancel; slug: "Common_Cancel"; kind: "plain" }
    GameButton { widget: panel.ok; slug: "Login_Begin" }
}
