import kit
import "../inventory"

// The blacksmith's window, over the character's side of the bag.
Item {
    GameItem {
        anchors.fill: parent
        widget: panel.menu

        Sheet {}
        GameColumn {
            anchors.fill: parent
            anchors.margins: Theme.padding
            spacing: Theme.gap

            GameRow {
                GameImage { picture: "icon/anvil/gold"; size: 64 }
                GameTitle { slug: "Smith_Title" }
                GameSpacer {}
                GameIconButton { widget: panel.menu.close; size: Theme.touch; hue: "red"; icon: "icon/ui-close/white"; iconShare: 0.5 }
            }
            GameRow {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.gap

                GameTabs {
                    vertical: true
                    Layout.preferredWidth: 250
                    rowSpacing: 6

                    GameTab { widget: panel.menu.tabs.reinforce; slug: "Smith_Reinforce"; icon: "icon/anvil-impact/orange" }
                    GameTab { widget: panel.menu.tabs.magicGrant; slug: "Smith_MagicGrant"; icon: "icon/magic-swirl/purple" }
                    GameTab { widget: panel.menu.tabs.property; slug: "Smith_Property"; icon: "icon/fire-ray/red" }
                    GameTab { widget: panel.menu.tabs.appearance; slug: "Smith_Appearance"; icon: "icon/palette/teal" }
                    GameTab { widget: panel.menu.tabs.potential; slug: "Smith_Potential"; icon: "icon/crystal-ball/blue" }
                    GameTab { widget: panel.menu.tabs.runes; slug: "Smith_Runes"; icon: "icon/rune-stone/green" }
                    GameTab { widget: panel.menu.tabs.runeExchange; slug: "Smith_RuneExchange"; icon: "icon/cycle/green" }
                    GameTab { widget: panel.menu.tabs.levelUp; slug: "Smith_LevelUp"; icon: "icon/upgrade/green" }
                    GameTab { widget: panel.menu.tabs.promotion; slug: "Smith_Promotion"; icon: "icon/laurel-crown/gold" }
                }
                GameItem {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    GameHost { anchors.fill: parent; widget: panel.menu.pages }
                }
            }
        }
        SmithEffect { widget: panel.menu.successEffect; picture: "skin/rays/gold"; glyph: "icon/sparkles/gold" }
        SmithEffect { widget: panel.menu.failedEffect; picture: "skin/glow/red"; glyph: "icon/cancel/red" }
        PotentialRunning { widget: panel.menu.potentialRun }
    }
}
