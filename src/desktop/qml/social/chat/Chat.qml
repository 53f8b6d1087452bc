import QtQuick
import kit

// The chat window, which slides in on the left: four lists, the inputs of the world, guild and whisper tabs,
// the type menu, and the panel of the player whose line was touched.
Item {
    anchors.fill: parent

    GameWindow {
        slug: "Chat_Title"
        frameWidth: 1000
        frameHeight: 960
        frameShift: -(Theme.width - 1000) / 2 + 40
        close: panel.popup.close

        GameRow {
            GameTabs {
                GameTab { widget: panel.popup.tabs.whisper; slug: "Chat_Whisper"; icon: "icon/lips/red" }
                GameTab { widget: panel.popup.tabs.all; slug: "Chat_All"; icon: "icon/conversation/white" }
                GameTab { widget: panel.popup.tabs.world; slug: "Chat_World"; icon: "icon/world/ice" }
                GameTab { widget: panel.popup.tabs.guild; slug: "Chat_Guild"; icon: "icon/castle/green" }
            }
            GameIconButton { widget: panel.popup.typeMenu; icon: "icon/ui-menu/white"; size: Theme.touch }
        }
        GridLayout {
            visible: Ui.show(panel.popup.menu).shown
            columns: 2
            columnSpacing: 12
            rowSpacing: 8
            Layout.fillWidth: true

            GameButton { widget: panel.popup.menu.join; slug: "Chat_Join"; kind: "secondary"; Layout.fillWidth: true }
            GameButton { widget: panel.popup.menu.leave; slug: "Chat_Leave"; kind: "secondary"; Layout.fillWidth: true }
            GameButton { widget: panel.popup.menu.hideAll; slug: "Chat_HideAll"; kind: "plain"; Layout.fillWidth: true }
            GameButton { widget: panel.popup.menu.hideGuild; slug: "Chat_HideGuild"; kind: "plain"; Layout.fillWidth: true }
        }
        GameColumn {
            widget: panel.popup.whisper
            Layout.fillHeight: true

            ChatPage { widget: panel.popup.whisper.lines }
            GameRow {
                GameInput { widget: panel.popup.whisper.nickname; slug: "Chat_NicknameHint"; Layout.maximumWidth: 260 }
                GameInput { widget: panel.popup.whisper.message; slug: "Chat_Hint" }
                GameButton { widget: panel.popup.whisper.send; slug: "Chat_Send"; implicitWidth: 200; Layout.minimumWidth: 200 }
            }
        }
        GameColumn {
            widget: panel.popup.all
            Layout.fillHeight: true

            ChatPage { widget: panel.popup.all.lines }
        }
        GameColumn {
            widget: panel.popup.world
            Layout.fillHeight: true

            ChatPage { widget: panel.popup.world.lines }
            GameRow {
                GameInput { widget: panel.popup.world.message; slug: "Chat_Hint" }
                GameButton { widget: panel.popup.world.send; slug: "Chat_Send"; implicitWidth: 200; Layout.minimumWidth: 200 }
            }
        }
        GameColumn {
            widget: panel.popup.guild
            Layout.fillHeight: true

            GameColumn {
                widget: panel.popup.guild.notGuild
                Layout.fillHeight: true

                GameSpacer {
                }
                GameImage { picture: "icon/castle/green"; size: 160; Layout.alignment: Qt.AlignHCenter }
                GameNote { slug: "Chat_NoGuild"; centered: true }
                GameSpacer {
                }
            }
            GameColumn {
                widget: panel.popup.guild.beGuild
                Layout.fillHeight: true

                ChatPage { widget: panel.popup.guild.beGuild.lines }
                GameRow {
                    GameInput { widget: panel.popup.guild.beGuild.message; slug: "Chat_Hint" }
                    GameButton { widget: panel.popup.guild.beGuild.send; slug: "Chat_Send"; implicitWidth: 200; Layout.minimumWidth: 200 }
                }
            }
        }
    }
    GamePanel {
        anchors.fill: parent
        widget: panel.participant

        GameTap {
            anchors.fill: parent
            widget: panel.participant.dismiss
            feedback: false
        }
        GameItem {
            widget: panel.participant.box
            x: 1080
            y: 0
            width: 420
            height: box.implicitHeight + 48

            GamePlate {
                kind: "card"
            }
            GameColumn {
                id: box

                anchors.fill: parent
                anchors.margins: 24
                spacing: 12

                GameRow {
                    GameText { widget: panel.participant.box.t_Name; bold: true; mayElide: true }
                    GameIconButton { widget: panel.participant.box.closeAll; icon: "icon/ui-close/white"; hue: "red"; size: Theme.touch }
                }
                GameButton { widget: panel.participant.box.info; slug: "Chat_UserInfo"; kind: "secondary"; Layout.fillWidth: true }
                GameButton { widget: panel.participant.box.whisper; slug: "Chat_WhisperTo"; kind: "secondary"; Layout.fillWidth: true }
                GameButton { widget: panel.participant.box.report; slug: "Chat_Report"; kind: "danger"; Layout.fillWidth: true }
                GameButton { widget: panel.participant.box.blockButton; label: panel.participant.box.blockButton.block; kind: "plain"; Layout.fillWidth: true }
            }
        }
    }
}
