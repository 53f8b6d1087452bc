import QtQuick
import kit

// The guild window's no-guild panel, the directory: the search and the first guilds on the left, founding one
// on the right.
GameItem {
    anchors.fill: parent

    GameRow {
        anchors.fill: parent
        spacing: 24

        GameColumn {
            Layout.fillHeight: true
            spacing: 16

            GameRow {
                spacing: 16

                GameInput { widget: panel.search; slug: "GuildDirectory_Search" }
                GameButton { widget: panel.searchButton; slug: "GuildDirectory_SearchButton"; icon: "icon/magnifying-glass/white"; kind: "secondary"; implicitWidth: 200 }
                GameIconButton { widget: panel.refresh; icon: "icon/cycle/white"; size: 84 }
            }
            GameList {
                widget: panel.guilds
                Layout.fillHeight: true
                spacing: 10
                emptySlug: "GuildDirectory_Empty"

                GuildRow {}
            }
        }
        GameCard {
            slug: "GuildDirectory_Create"
            icon: "icon/knight-banner/gold"
            Layout.fillWidth: false
            Layout.preferredWidth: 440
            Layout.alignment: Qt.AlignTop

            GameImage { picture: "icon/castle/gold"; size: 200; Layout.alignment: Qt.AlignHCenter }
            GameNote { slug: "GuildDirectory_Note" }
            GameButton { widget: panel.create; slug: "GuildDirectory_Create"; kind: "primary"; Layout.alignment: Qt.AlignHCenter; implicitWidth: 340 }
        }
    }
}
