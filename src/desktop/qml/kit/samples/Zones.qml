import kit

// The main screen's zones, with a few of the pieces that go into them.
Rectangle {
    color: "#5d8a48"

    Repeater {
        model: ["status", "buff", "quest", "currency", "banner", "map", "menu", "shortcut", "side", "joystick", "chat", "action", "experience"]

        GameZone {
            zone: Theme[modelData + "Zone"]

            Rectangle { anchors.fill: parent; color: "#20000000" }
            GameText { x: 6; content: modelData; size: Theme.smallest; outlined: true; anchors.bottom: parent.bottom }
        }
    }
    GameZone {
        zone: Theme.currencyZone

        GameRow {
            anchors.centerIn: parent

            GameCost { kind: "hud"; icon: "icon/two-coins/gold" }
            GameCost { kind: "hud"; icon: "icon/cut-diamond/ice" }
        }
    }
    GameZone {
        zone: Theme.questZone

        GameCard {
            width: parent.width
            kind: "hud"
            slug: "메인 퀘스트|主线任务"
            icon: "icon/scroll-unfurled/bone"

            GameText { slug: "초원의 늑대 처치|消灭草原狼" }
            GameBar { share: 0.4; implicitHeight: 22 }
        }
    }
    GameZone {
        zone: Theme.menuZone

        GameIconButton { icon: "icon/ui-menu/gold"; size: parent.width; iconShare: 0.5 }
    }
    GameZone {
        zone: Theme.shortcutZone

        GameRow {
            anchors.right: parent.right
            spacing: 20

            GameIconButton { icon: "icon/knapsack/leather"; slug: "가방|背包" }
            GameIconButton { icon: "icon/shop/gold"; slug: "상점|商店" }
            GameIconButton { icon: "icon/envelope/bone"; slug: "우편|邮件" }
        }
    }
    GameZone {
        zone: Theme.joystickZone

        GameJoystick { anchors.fill: parent; widget: panel.stick }
    }
    GameZone {
        zone: Theme.actionZone

        GameIconButton { x: 610; y: 190; size: 190; hue: "red"; icon: "icon/broadsword/steel" }
        GameIconButton { x: 470; y: 260; size: 120; icon: "icon/fire-ray/fire" }
        GameIconButton { x: 490; y: 120; size: 120; icon: "icon/ice-bolt/ice"; cooldown: panel.cooldown }
    }
    GameBanner {
        anchors.centerIn: parent
        width: 900

        GameTitle { slug: "레벨 업!|升级！"; size: Theme.huge; centered: true }
    }
}
