import kit
import "../../shell"

Item {
    HudShortcut { slot: 1; widget: panel.open; icon: "icon/spell-book/gold"; slug: "Skill_Title" }
}
