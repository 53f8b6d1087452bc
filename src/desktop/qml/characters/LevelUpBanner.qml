import kit
import "../shell"

Item {
    BannerFrame {
        y: parent.height * 0.24
        width: 900

        GameTitle { slug: "Level_Up"; size: Theme.huge; centered: true }
        GameText { widget: panel.t_Level; size: Theme.large; bold: true; centered: true }
    }
}
