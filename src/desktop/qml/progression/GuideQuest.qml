import QtQuick
import kit

Item {
    GameZone {
        zone: Theme.sideZone

        GameListRow {
            id: box

            readonly property QtObject guide: panel.box

            width: parent.width
            height: 116
            widget: guide
            kind: "hud"
            mark: guide.glow
            spacing: 12

            GameColumn {
                spacing: -2

                GameText { widget: box.guide.t_QuestNumber; size: 20; tone: Theme.gold }
                GameText { widget: box.guide.t_QuestName; size: Theme.small; bold: true }
                GameText { widget: box.guide.t_QuestContent; size: Theme.tiny }
            }
            GameTile {
                widget: box.guide.reward
                size: 88

                GameImage {
                    id: glow

                    anchors.centerIn: parent
                    z: -1
                    widget: box.guide.glow
                    picture: "skin/rays/gold"
                    size: 190

                    RotationAnimation on rotation { running: glow.visible; from: 0; to: 360; duration: 6000; loops: Animation.Infinite }
                }
            }
        }
    }
}
