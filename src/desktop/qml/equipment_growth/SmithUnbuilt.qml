import kit

// The page of a tab that has nothing in it yet.
Item {
    GameColumn {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.padding
        spacing: Theme.gap

        GameImage { picture: "icon/hammer-nails/slate"; size: 120; Layout.alignment: Qt.AlignHCenter }
        GameNote { slug: "Smith_Unbuilt"; centered: true }
    }
}
