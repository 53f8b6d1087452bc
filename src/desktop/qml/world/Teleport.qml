import QtQuick
import kit

Item {
    GameListRow {
        readonly property QtObject offer: panel.button

        id: button

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.62
        width: 440
        height: 104
        widget: offer
        kind: "hud"
        highlighted: true

        GameImage { picture: "icon/magic-portal/ice"; size: 72 }
        GameColumn {
            spacing: 0

            GameText { slug: "Map_Teleport"; bold: true; tone: Theme.info }
            GameText { widget: button.offer.t_Destination; size: Theme.tiny }
        }
        GameCost { image: button.offer.scroll; value: button.offer.t_ScrollCount; implicitWidth: 146 }
    }
}
