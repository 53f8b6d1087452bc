import kit
import "../shell"

Item {
    HudShortcut { widget: panel.open; slot: 0; icon: "icon/knapsack/leather"; slug: "Bag_Title" }
}
