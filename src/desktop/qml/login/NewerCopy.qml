import kit
import "../shell"

Question {
    slug: "Login_NewerTitle"
    messageSlug: "Login_NewerMessage"
    icon: "icon/cloud-download/blue"

    GameButton { widget: panel.cancel; slug: "Login_KeepLocal"; kind: "plain" }
    GameButton { widget: panel.ok; slug: "Login_Load" }
}
