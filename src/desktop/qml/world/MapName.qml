import QtQuick
import kit

Item {
    GameZone {
        zone: Theme.mapZone

        GameListRow {
            anchors.fill: parent
            widget: panel.open
            kind: "hud"

            GameImage { picture: "icon/treasure-map/gold"; size: 68 }
            GameColumn {
                spacing: 0

                GameText { widget: panel.t_ThemeName; size: Theme.tiny; tone: Theme.gold }
                GameText { widget: panel.t_MapName; bold: true }
            }
        }
    }
}
