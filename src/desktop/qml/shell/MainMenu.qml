import QtQuick
import kit

Item {
    readonly property QtObject entries: panel.entries

    GameTap {
        anchors.fill: parent
        widget: panel.outside
        feedback: false

        GameItem {
            anchors.fill: parent
            widget: panel.background

            Rectangle { anchors.fill: parent; color: Theme.backdrop }
        }
    }
    GameItem {
        anchors.right: parent.right
        width: 720
        height: parent.height
        widget: panel.popup

        Blocker {
        }
        GameSkin { anchors.margins: -16; anchors.rightMargin: -90; skin: "window"; corner: 80 }
        GameTitle { x: 48; y: 40; slug: "Hub_Menu"; size: Theme.title }
        GameIconButton {
            x: parent.width - width - 32
            y: 28
            widget: panel.close
            size: Theme.touch
            hue: "red"
            icon: "icon/ui-close/white"
            iconShare: 0.5
        }
        // Taller than the screen once every entry is open: the tiles scroll under the title.
        GameScroll {
            x: 44
            y: 128
            width: parent.width - 64
            height: parent.height - y - 24
            widget: entries

            Grid {
                columns: 4
                spacing: 12

                // The character.
                MenuTile { widget: entries.pets; icon: "icon/paw/orange"; slug: "Pet_Title" }
                MenuTile { widget: entries.soldier; icon: "icon/backup/teal"; slug: "Combat_Companion" }
                MenuTile { widget: entries.stats; icon: "icon/biceps/orange"; slug: "Status_Title" }
                MenuTile { widget: entries.stagedGrowth; icon: "icon/thor-fist/holy"; slug: "POG_Title" }
                MenuTile { widget: entries.talents; icon: "icon/winged-sword/ice"; slug: "SkyForce_Title" }
                MenuTile { widget: entries.artifacts; icon: "icon/holy-grail/gold"; slug: "Artifact_Title" }
                MenuTile { widget: entries.costumes; icon: "icon/clothes/pink"; slug: "Costume_Title" }

                // Equipment.
                MenuTile { widget: entries.crafting; icon: "icon/anvil/steel"; slug: "Craft_Title" }
                MenuTile { widget: entries.collection; icon: "icon/book-cover/gold"; slug: "Collect_Title" }

                // The modes.
                MenuTile { widget: entries.skyTower; icon: "icon/white-tower/ice"; slug: "SkyTower_6" }
                MenuTile { widget: entries.weeklyDungeon; icon: "icon/dungeon-gate/purple"; slug: "WeekDungeon_4" }
                MenuTile { widget: entries.expDungeon; icon: "icon/human-target/gold"; slug: "ExpDungeon_6" }
                MenuTile { widget: entries.trials; icon: "icon/stone-tower/gold"; slug: "LimitTower_0" }
                MenuTile { widget: entries.bossRaid; icon: "icon/crowned-skull/red"; slug: "Boss_58" }
                MenuTile { widget: entries.illusion; icon: "icon/crystal-ball/purple"; slug: "Illusion_13" }
                MenuTile { widget: entries.arena; icon: "icon/crossed-swords/red"; slug: "PVP_Title" }
                MenuTile { widget: entries.farmingField; icon: "icon/wheat/gold"; slug: "FarmingField_Title" }

                // The world.
                MenuTile { widget: entries.dailyMissions; icon: "icon/checklist/green"; slug: "Daily_Title" }
                MenuTile { widget: entries.achievements; icon: "icon/trophy/gold"; slug: "Achievement_Title" }
                MenuTile { widget: entries.events; icon: "icon/party-popper/gold"; slug: "Event_Title" }
                MenuTile { widget: entries.monsterBook; icon: "icon/evil-book/purple"; slug: "MonsterBook_Title" }
                MenuTile { widget: entries.guild; icon: "icon/winged-shield/gold"; slug: "GuildMine_Title" }
                MenuTile { widget: entries.ranking; icon: "icon/podium-winner/gold"; slug: "Hub_Ranking" }
                MenuTile { widget: entries.hallOfFame; icon: "icon/laurel-crown/gold"; slug: "Hub_HallOfFame" }
                MenuTile { widget: entries.shop; icon: "icon/shop/gold"; slug: "Shop_Title" }
                MenuTile { widget: entries.passes; icon: "icon/ticket/gold"; slug: "Pass_Title" }
                MenuTile { widget: entries.exchange; icon: "icon/trade/teal"; slug: "Exchange_Title" }

                // The rest.
                MenuTile { widget: entries.mailbox; icon: "icon/mailbox/red"; slug: "Post_Title" }
                MenuTile { widget: entries.checkIn; icon: "icon/calendar/red"; slug: "Hub_CheckIn" }
                MenuTile { widget: entries.community; icon: "icon/conversation/teal"; slug: "Hub_Community" }
                MenuTile { widget: entries.settings; icon: "icon/gears/silver"; slug: "Settings_Title" }
                MenuTile { widget: entries.exit; icon: "icon/exit-door/wood"; slug: "Hub_Exit" }
            }
        }
    }
}
