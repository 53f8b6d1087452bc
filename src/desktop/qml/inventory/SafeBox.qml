import kit

Item {
    Sheet {}
    GameColumn {
        anchors.fill: parent
        anchors.margins: Theme.padding

        GameRow {
            GameImage { picture: "icon/strongbox/steel" }
            GameTitle { slug: "SafeBox_Title" }
            GameIconButton { widget: panel.close; size: Theme.touch; hue: "red"; icon: "icon/ui-close/white"; iconShare: 0.5 }
        }
        PieceGrid { widget: panel.pieces; columns: 7; emptySlug: "SafeBox_Empty" }
        GameRow {
            GameCost { icon: "icon/strongbox/steel"; value: panel.t_SafeBoxCount }
            GameIconButton { widget: panel.extend; icon: "icon/ui-plus/white"; iconShare: 0.5; hue: "green"; size: Theme.touch }
            GameSpacer {}
            GameButton { widget: panel.sort; slug: "Bag_Sort"; kind: "secondary" }
        }
    }
}
