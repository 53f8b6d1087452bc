import QtQuick
import kit

GameWindow {
    slug: "Achievement_Title"
    frameWidth: 1500
    frameHeight: 960

    Component {
        id: achievement

        GoalRow { widget: row; notYetSlug: "Achievement_NotYet" }
    }

    GameTabs {
        GameTab { widget: panel.tabs.general; slug: "Achievement_General"; icon: "icon/trophy/gold" }
        GameTab { widget: panel.tabs.growth; slug: "Achievement_Growth"; icon: "icon/sprout/green" }
        GameTab { widget: panel.tabs.equipment; slug: "Achievement_Equipment"; icon: "icon/anvil/steel" }
        GameTab { widget: panel.tabs.combat; slug: "Achievement_Combat"; icon: "icon/crossed-swords/red" }
    }
    GameList { widget: panel.general; delegate: achievement }
    GameList { widget: panel.growth; delegate: achievement }
    GameList { widget: panel.equipment; delegate: achievement }
    GameList { widget: panel.combat; delegate: achievement }
    GameRow {
        GameCost { slug: "Achievement_Bonus"; icon: "icon/laurels/gold"; value: panel.t_Bonus }
        GameCost { image: panel.token; value: panel.t_Tokens }
        GameSpacer {
        }
        GameButton { widget: panel.claimAll; slug: "Quest_ClaimAll"; implicitWidth: 300 }
    }
}
