import kit
import "../shell"

Item {
    HudShortcut { widget: panel.open; slot: 2; icon: "icon/magic-portal/purple"; slug: "Summon_Shortcut" }
}
