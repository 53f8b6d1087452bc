import QtQuick
import QtQuick.Layouts
import kit

// The shop's pass page: the four passes, one tab each.
GameColumn {
    anchors.fill: parent
    spacing: Theme.gap

    GameTabs {
        GameTab { widget: panel.tabs.grow1; slug: "Pass_Grow1"; icon: "icon/sprout/green" }
        GameTab { widget: panel.tabs.grow2; slug: "Pass_Grow2"; icon: "icon/oak/green" }
        GameTab { widget: panel.tabs.grow3; slug: "Pass_Grow3"; icon: "icon/beanstalk/gold" }
        GameTab { widget: panel.tabs.scenario; slug: "Pass_Scenario"; icon: "icon/scroll-unfurled/gold" }
    }
    PassPage { widget: panel.pages.grow1; aboutSlug: "Pass_GrowAbout"; progressSlug: "Pass_Level" }
    PassPage { widget: panel.pages.grow2; aboutSlug: "Pass_GrowAbout"; progressSlug: "Pass_Level" }
    PassPage { widget: panel.pages.grow3; aboutSlug: "Pass_GrowAbout"; progressSlug: "Pass_Level" }
    PassPage { widget: panel.pages.scenario; aboutSlug: "Pass_ScenarioAbout"; progressSlug: "Pass_Quest" }
}
