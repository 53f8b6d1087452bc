import kit

GameScreen {
    slug: "설정|设置"
    opaque: true
    bar: GameCost { icon: "icon/two-coins/gold"; value: panel.gold }

    GameRow {
        anchors.fill: parent
        spacing: 24

        GameCard {
            slug: "게임|游戏"
            icon: "icon/cog/steel"
            spacing: 8
            Layout.fillHeight: true
            Layout.maximumWidth: 560

            GameToggle { widget: panel.on; slug: "그림자|阴影" }
            GameToggle { widget: panel.off; slug: "화면 흔들림|屏幕震动" }
            GameToggle { widget: panel.on; slug: "다시 보지 않기|不再显示"; box: true }
            GameSlider { widget: panel.volume }
            GameDropdown { widget: panel.choice; Layout.fillWidth: true }
            GameInput { widget: panel.input; slug: "이름을 입력하세요|请输入名称" }
            GameDivider {}
            GameColorPicker { widget: panel.colour; implicitHeight: 240 }
        }
        GameList {
            widget: panel.quests

            GameListRow {
                GameTile { widget: row.reward; size: 100 }
                GameColumn {
                    spacing: 6

                    GameText { widget: row.title; bold: true }
                    GameBar { widget: row.progress; label: row.count }
                }
                GameButton { widget: row.claim; slug: "받기|领取"; kind: "confirm"; implicitWidth: 170 }
            }
        }
        GameColumn {
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignTop

            Repeater {
                model: ["primary", "secondary", "confirm", "danger", "special", "plain"]

                GameButton { widget: panel.enabled; kind: modelData; slug: "확인|确认"; implicitWidth: 280 }
            }
            GameButton { widget: panel.disabled; slug: "확인|确认"; implicitWidth: 280 }
            GameRow {
                GameButton { icon: "icon/ui-minus/white"; kind: "plain" }
                GameButton { icon: "icon/ui-plus/white"; kind: "plain" }
                GameTile { size: 84 }
            }
        }
    }
}
