import QtQuick
import kit

Item {
    GameZone {
        zone: Theme.sideZone

        GameListRow {
            y: 124
            width: parent.width
            height: 84
            widget: panel.board
            kind: "hud"

            GameColumn {
                spacing: -2

                GameText { widget: panel.board.t_Title; size: 24; bold: true }
                GameText { widget: panel.board.t_Descript; size: Theme.tiny; tone: Theme.muted }
            }
            GameImage { widget: panel.board.fragment; size: 56; Layout.rightMargin: 16 }
        }
    }
}
