import QtQuick.Layouts
import kit

ClearWindow {
    title: panel.t_ClearTitle

    GameCard {
        kind: "well"

        GameImage { picture: "icon/upgrade/gold"; size: 130; Layout.alignment: Qt.AlignHCenter }
        GameStat { slug: "ExpDungeon_Gained"; value: panel.c_Exp; tone: Theme.experience; size: 34; Layout.alignment: Qt.AlignHCenter }
    }
    GameStat { slug: "ExpDungeon_EntriesLeft"; value: panel.C_RemainingCount }
    GameText { widget: panel.t_AutoStart; tone: Theme.gold; bold: true; centered: true }
    GameRow {
        spacing: 32
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter

        GameButton { widget: panel.leave; slug: "Map_LeaveMode"; kind: "plain" }
        GameButton { widget: panel.next; slug: "ExpDungeon_Again" }
    }
}
