import QtQuick
import kit

// The guild directory of a player without a guild: the search and the first guilds on the left, founding one
// on the right.
GameScreen {
    slug: "GuildDirectory_Title"
    opaque: true

    GameRow {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 24

        GameColumn {
            widget: panel.notGuild
            Layout.fillHeight: true
            spacing: 16

            GameRow {
                spacing: 16

                GameInput { widget: panel.notGuild.search; slug: "GuildDirectory_Search" }
                GameButton { widget: panel.notGuild.searchButton; slug: "GuildDirectory_SearchButton"; icon: "icon/magnifying-glass/white"; kind: "secondary"; implicitWidth: 200 }
                GameIconButton { widget: panel.notGuild.refresh; icon: "icon/cycle/white"; size: 84 }
            }
            GameList {
                widget: panel.notGuild.guilds
                Layout.fillHeight: true
                spacing: 10
                emptySlug: "GuildDirectory_Empty"

                GuildRow {}
            }
        }
        GameCard {
            widget: panel.notGuild
            slug: "GuildDirectory_Create"
            icon: "icon/knight-banner/gold"
            Layout.fillWidth: false
            Layout.preferredWidth: 440
            Layout.alignment: Qt.AlignTop

            GameImage { picture: "icon/castle/gold"; size: 200; Layout.alignment: Qt.AlignHCenter }
            GameNote { slug: "GuildDirectory_Note" }
            GameButton { widget: panel.notGuild.create; slug: "GuildDirectory_Create"; kind: "primary"; Layout.alignment: Qt.AlignHCenter; implicitWidth: 340 }
        }
    }
}
