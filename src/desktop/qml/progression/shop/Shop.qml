import QtQuick
import kit

// The shop: the tabs on the left, the chosen tab's products on the right.
GameScreen {
    slug: "Shop_Title"
    opaque: true
    // These four lead nowhere when tapped, so they do not look as if they would.
    bar: [
        GameCost { widget: panel.guildToken; feedback: false; implicitWidth: 230 },
        GameCost { widget: panel.guildOrders; feedback: false; implicitWidth: 230 },
        GameCost { widget: panel.arenaPoint; feedback: false; implicitWidth: 230 },
        GameCost { widget: panel.mileage; feedback: false; implicitWidth: 230 },
        GameCost { widget: panel.gold; implicitWidth: 290 },
        GameCost { widget: panel.diamonds; implicitWidth: 250 }
    ]

    GameRow {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 24

        GameTabs {
            vertical: true
            rows: 6
            Layout.fillWidth: false

            GameTab { widget: panel.tabs.packages; slug: "Shop_Packages"; icon: "icon/present/red"; implicitWidth: 200 }
            GameTab { widget: panel.tabs.diamonds; slug: "Shop_Diamonds"; icon: "icon/cut-diamond/ice"; implicitWidth: 200 }
            GameTab { widget: panel.tabs.gold; slug: "Shop_Gold"; icon: "icon/two-coins/gold"; implicitWidth: 200 }
            GameTab { widget: panel.tabs.convenience; slug: "Shop_Convenience"; icon: "icon/magic-lamp/blue"; implicitWidth: 200 }
            GameTab { widget: panel.tabs.pets; slug: "Shop_Pets"; icon: "icon/paw/orange"; implicitWidth: 200 }
            GameTab { widget: panel.tabs.passes; slug: "Shop_Passes"; icon: "icon/ticket/gold"; implicitWidth: 200 }
            GameTab { widget: panel.tabs.battle; slug: "Shop_Battle"; icon: "icon/crossed-swords/red"; implicitWidth: 200 }
            GameTab { widget: panel.tabs.equipment; slug: "Shop_Equipment"; icon: "icon/anvil/steel"; implicitWidth: 200 }
            GameTab { widget: panel.tabs.free; slug: "Shop_Free"; icon: "icon/film-strip/green"; implicitWidth: 200 }
            GameTab { widget: panel.tabs.mileage; slug: "Shop_Mileage"; icon: "icon/medal/gold"; implicitWidth: 200 }
            GameTab { widget: panel.tabs.guild; slug: "Shop_Guild"; icon: "icon/castle/teal"; implicitWidth: 200 }
            GameTab { widget: panel.tabs.arena; slug: "Shop_Arena"; icon: "icon/trophy-cup/gold"; implicitWidth: 200 }
        }
        GameHost { widget: panel.pages }
    }
}
