import kit
import "../shell"

// A notice at which the road into the game ends.
Question {
    id: root

    property string linkSlug: "Login_Community"

    GameButton { widget: panel.quit; slug: "Save_Quit"; kind: "plain" }
    GameButton { widget: panel.link; slug: root.linkSlug }
}
