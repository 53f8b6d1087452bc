import kit

GameWindow {
    slug: "Login_GroupTitle"
    frameHeight: 660

    GameNote { slug: "Login_GroupNote"; centered: true }
    GameList {
        widget: panel.groups

        GameListRow {
            widget: row
            implicitHeight: 110

            GameImage { picture: "icon/castle/gold"; size: 72 }
            GameText { widget: row.t_GroupName; size: Theme.large; bold: true }
            GameBadge { widget: row.RecommendMark; slug: "Login_GroupRecommended"; tone: "#2f8a3c" }
        }
    }
    GameButton { widget: panel.ok; slug: "Common_Ok"; implicitWidth: 320; Layout.alignment: Qt.AlignHCenter }
}
