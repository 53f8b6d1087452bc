import kit

// Shown once, at the level that opens the farming field.
GameWindow {
    slug: "FarmingField_TutorialTitle"
    frameWidth: 980

    GameRow {
        spacing: 30

        GameImage { picture: "icon/wheat/gold"; size: 190; Layout.alignment: Qt.AlignTop }
        GameColumn {
            spacing: 18

            GameRow {
                GameImage { picture: "icon/crossed-swords/gold"; size: 48; Layout.alignment: Qt.AlignTop }
                GameText { slug: "FarmingField_Tutorial1"; wrap: true }
            }
            GameRow {
                GameImage { picture: "icon/ticket/green"; size: 48; Layout.alignment: Qt.AlignTop }
                GameText { slug: "FarmingField_Tutorial2"; wrap: true }
            }
            GameRow {
                GameImage { picture: "icon/robot-golem/blue"; size: 48; Layout.alignment: Qt.AlignTop }
                GameText { slug: "FarmingField_Tutorial3"; wrap: true }
            }
        }
    }
    GameButton { widget: panel.ok; slug: "Common_Ok"; Layout.alignment: Qt.AlignHCenter; implicitWidth: 320 }
}
