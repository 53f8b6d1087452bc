import QtQuick
import kit

// The report of a player's chat line: the reason, and what happened in the player's words.
GameWindow {
    slug: "Chat_ReportTitle"
    frameWidth: 900

    GameText { widget: panel.popup.t_Nickname; bold: true; centered: true }
    GridLayout {
        columns: 2
        columnSpacing: 16
        rowSpacing: 8
        Layout.fillWidth: true

        GameRepeater {
            widget: panel.popup.reasons

            GameToggle { widget: row; box: true; Layout.fillWidth: true }
        }
    }
    GameInput { widget: panel.popup.details; slug: "Chat_ReportDetailsHint"; multiline: true; implicitHeight: 220 }
    GameRow {
        spacing: 32
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter

        GameButton { widget: panel.popup.cancel; slug: "Chat_Cancel"; kind: "plain" }
        GameButton { widget: panel.popup.send; slug: "Chat_ReportSend"; kind: "danger" }
    }
}
