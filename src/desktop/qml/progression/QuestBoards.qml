import QtQuick
import kit

Item {
    readonly property real sideHeight: 84

    GameZone {
        zone: Theme.questZone

        GameColumn {
            id: boards

            anchors.fill: parent
            spacing: 8

            QuestBoard { id: dungeon; widget: panel.dungeon; icon: "icon/crossed-swords/red"; implicitHeight: 96 }
            QuestBoard {
                id: main

                z: 1
                widget: panel.main
                icon: "icon/scroll-unfurled/gold"
                tone: "#fff0c2"
                implicitHeight: 96

                GameImage { widget: panel.main.induction; picture: "icon/ui-next/gold"; size: 30 }
            }
            // As high as its boards, so that it does not take the taps meant for what lies under it, and never
            // higher than the whole boards that fit under the others: the rest are scrolled to.
            GameScroll {
                readonly property real pitch: sideHeight + side.spacing
                readonly property real room: Theme.questZone.height - (dungeon.visible ? dungeon.height + boards.spacing : 0)
                                             - (main.visible ? main.height + boards.spacing : 0)

                widget: panel.side
                Layout.fillHeight: false
                Layout.preferredHeight: Math.min(side.implicitHeight,
                                                 Math.max(1, Math.floor((room + side.spacing) / pitch)) * pitch - side.spacing)

                GameColumn {
                    id: side

                    spacing: 6

                    GameRepeater {
                        widget: panel.side

                        QuestBoard { widget: row; icon: "icon/scroll-unfurled/ice"; implicitHeight: sideHeight }
                    }
                }
            }
            GameSpacer {
            }
        }
        GameIconButton {
            x: parent.width + 14
            y: 2
            widget: panel.auto
            size: 84
            hue: trail.visible ? "orange" : "navy"
            icon: "icon/scroll-quill/white"
            iconShare: 0.52
            slug: "Quest_Auto"

            GameImage {
                id: trail

                anchors.centerIn: parent
                z: -1
                widget: panel.auto.trail
                picture: "skin/rays/gold"
                size: 150

                RotationAnimation on rotation { running: trail.visible; from: 0; to: 360; duration: 4000; loops: Animation.Infinite }
            }
            GameBadge {
                x: parent.width + 16
                anchors.verticalCenter: parent.verticalCenter
                widget: panel.auto.note
                slug: "Quest_AutoRunning"
                tone: "#a8642c"
            }
        }
    }
}
