import QtQuick
import kit

Item {
    component QuestButton: GameListRow {
        id: button

        kind: "hud"
        implicitWidth: 520
        implicitHeight: 92

        GameImage { widget: button.widget.image; size: 60 }
        GameText { widget: button.widget.label; bold: true }
    }

    GameTap { anchors.fill: parent; widget: panel.pass; feedback: false }
    SpeechBox {
        id: box

        widget: panel.npc

        GameRow {
            widget: panel.npc.intimacy
            spacing: 12
            Layout.fillWidth: false

            GameImage { picture: "icon/hearts/pink"; size: 36 }
            GameText { slug: "Npc_Intimacy"; size: Theme.tiny; tone: Theme.muted }
            GameBar { widget: panel.npc.intimacy.bar; label: panel.npc.intimacy.value; Layout.fillWidth: false }
            GameText { widget: panel.npc.intimacy.grade; size: Theme.tiny }
        }
    }
    SpeechBox { widget: panel.player; tone: Theme.info }
    GameImage {
        id: next

        property real bob: 0

        x: box.x + box.width - 100
        y: box.y + box.height - 88 + bob
        widget: panel.next
        picture: "icon/ui-down/gold"
        size: 44

        SequentialAnimation on bob {
            running: next.visible
            loops: Animation.Infinite

            NumberAnimation { to: 10; duration: 350 }
            NumberAnimation { to: 0; duration: 350 }
        }
    }
    GameColumn {
        x: box.x + box.width - width
        y: box.y - height - 32
        widget: panel.buttons
        spacing: 10

        QuestButton { widget: panel.buttons.main; highlighted: true }
        GameColumn {
            widget: panel.buttons.side
            spacing: 10

            GameRepeater {
                widget: panel.buttons.side

                // A hidden button keeps its place.
                Item {
                    implicitWidth: place.implicitWidth
                    implicitHeight: place.implicitHeight

                    QuestButton { id: place; anchors.fill: parent; widget: row }
                }
            }
        }
    }
    GameButton {
        x: box.x + box.width - width
        y: box.y - height - 28
        widget: panel.skip
        slug: "Npc_Skip"
        icon: "icon/fast-forward-button/white"
        kind: "plain"
    }
}
