import kit
import "../shell"

Question {
    slug: "Login_RestoreTitle"
    messageSlug: "Login_RestoreMessage"
    icon: "icon/cloud-download/blue"

    GameButton { widget: panel.cancel; slug: "Login_StartAnew"; kind: "plain" }
    GameButton { widget: panel.ok; slug: "Login_Load" }
}
