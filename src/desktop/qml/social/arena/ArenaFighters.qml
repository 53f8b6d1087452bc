import QtQuick
import kit

// The fighter choice: one row a character slot; only characters of level 50 and above can be chosen.
GameWindow {
    slug: "PVP_ChooseFighter"
    frameWidth: 900
    spacing: 14

    GameNote { slug: "PVP_FighterRule" }
    GameRepeater {
        widget: panel.rows

        GameListRow {
            widget: row
            implicitHeight: 96

            GameImage { picture: "icon/visored-helm/steel"; size: 56 }
            GameText { widget: row.t_Nickname }
            GameStat { icon: "icon/crossed-swords/gold"; value: row.t_CombatPower; Layout.maximumWidth: 260 }
            // Keeps its place on the empty slots too, so that the columns line up.
            Item {
                implicitWidth: 80
                implicitHeight: Theme.touch

                GameToggle { anchors.fill: parent; widget: row.toggle; box: true }
            }
        }
    }
    GameButton { widget: panel.ok; slug: "Common_Ok"; implicitHeight: 96; Layout.fillWidth: true }
}
