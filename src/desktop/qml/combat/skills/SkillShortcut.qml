import kit
import "../../shell"

Item {
    HudShortcut { slot: 1; widget: panel.open; icon: "icon/spell-book/blue"; slug: "Skill_Title" }
}
