import kit

GameWindow {
    slug: "Save_NoticeTitle"
    frameWidth: 960

    GameImage { picture: "icon/hazard-sign/gold"; size: 120; Layout.alignment: Qt.AlignHCenter }
    GameText { widget: panel.t_ServerNotification; wrap: true; centered: true; Layout.preferredHeight: 130 }
    GameButton { widget: panel.quit; slug: "Save_Quit"; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 320 }
}
