import kit

GameScreen {
    slug: "Settings_Title"
    opaque: true

    GameRow {
        anchors.centerIn: parent
        width: Math.min(parent.width, 1864)
        height: parent.height
        spacing: 28

        GameItem {
            widget: panel.tabs
            implicitWidth: 330
            Layout.fillHeight: true

            GameTabs {
                width: parent.width
                vertical: true
                rowSpacing: 14

                GameTab { widget: panel.tabs.game; slug: "Settings_Game"; icon: "icon/gears/gold"; implicitHeight: 104 }
                GameTab { widget: panel.tabs.graphics; slug: "Settings_Graphics"; icon: "icon/tv/blue"; implicitHeight: 104 }
                GameTab { widget: panel.tabs.autoCombat; slug: "Settings_AutoCombat"; icon: "icon/crossed-swords/steel"; implicitHeight: 104 }
                GameTab { widget: panel.tabs.alerts; slug: "Settings_Alerts"; icon: "icon/ringing-bell/yellow"; implicitHeight: 104 }
                GameTab { widget: panel.tabs.account; slug: "Settings_Account"; icon: "icon/id-card/teal"; implicitHeight: 104 }
            }
        }
        GameHost { widget: panel.pages }
    }
}
