import kit

GameWindow {
    slug: "Login_DownloadTitle"
    frameWidth: 940
    frameHeight: 470

    GameImage { picture: "icon/cloud-download/blue"; size: 150; Layout.alignment: Qt.AlignHCenter }
    GameColumn {
        widget: panel.downloadCheck
        spacing: 36

        GameText { widget: panel.downloadCheck.t_UpdateSize; size: 34; centered: true }
        GameRow {
            spacing: 32
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignHCenter

            GameButton { widget: panel.downloadCheck.cancel; kind: "plain" }
            GameButton { widget: panel.downloadCheck.ok; slug: "Login_Download" }
        }
    }
    GameColumn {
        widget: panel.progressPopup

        GameText { slug: "Login_Downloading"; size: 34; centered: true }
        GameBar { widget: panel.progressPopup.progressBar; label: panel.progressPopup.t_Progress; implicitHeight: 44 }
        GameNote { widget: panel.progressPopup.t_Size; centered: true }
    }
}
