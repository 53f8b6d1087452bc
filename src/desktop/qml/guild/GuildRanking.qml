import QtQuick
import kit

// The guild window's ranking tab, the guilds by fame: the search above, a page of ten or the guild found,
// and the page buttons below.
GameItem {
    anchors.fill: parent

    GameColumn {
        anchors.fill: parent
        spacing: 16

        GameRow {
            spacing: 16

            GameInput { widget: panel.search; slug: "GuildMine_Search" }
            GameButton { widget: panel.searchButton; slug: "GuildMine_Find"; icon: "icon/magnifying-glass/white"; kind: "secondary"; implicitWidth: 220; Layout.fillWidth: false }
        }
        GameList {
            widget: panel.found
            visible: Ui.show(panel.found).count > 0
            implicitHeight: 160
            Layout.fillHeight: false

            GuildRow {}
        }
        GameSpacer { visible: Ui.show(panel.found).count > 0; Layout.fillHeight: true }
        GameList {
            widget: panel.rows
            visible: Ui.show(panel.found).count === 0
            Layout.fillHeight: true
            spacing: 10
            emptySlug: "GuildMine_RankingEmpty"

            GuildRow {}
        }
        GameRow {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            spacing: 40

            GameIconButton { widget: panel.prev; icon: "icon/ui-left/white" }
            GameText { widget: panel.t_Page; bold: true; centered: true; Layout.minimumWidth: 160; Layout.maximumWidth: 160 }
            GameIconButton { widget: panel.next; icon: "icon/ui-right/white" }
        }
    }
}
