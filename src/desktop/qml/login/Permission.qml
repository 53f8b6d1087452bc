import kit

GameWindow {
    slug: "Login_PermissionTitle"
    frameWidth: 960

    GameColumn {
        widget: panel.pushPermissionInfo

        GameImage { picture: "icon/ringing-bell/gold"; size: 140; Layout.alignment: Qt.AlignHCenter }
        GameText { slug: "Login_PermissionPush"; wrap: true; centered: true }
    }
    GameColumn {
        widget: panel.mediaPermissionInfo

        GameImage { picture: "icon/photo-camera/steel"; size: 140; Layout.alignment: Qt.AlignHCenter }
        GameText { slug: "Login_PermissionMedia"; wrap: true; centered: true }
    }
    GameNote { slug: "Login_PermissionNote"; centered: true }
    GameButton { widget: panel.ok; slug: "Common_Ok"; Layout.alignment: Qt.AlignHCenter }
}
