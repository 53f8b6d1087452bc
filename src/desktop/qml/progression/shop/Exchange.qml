import QtQuick
import kit

// The token exchange: a tab for each token and the holdings on the left, the chosen counter's goods on the right.
GameScreen {
    slug: "Exchange_Title"
    opaque: true

    GameRow {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 24

        GameColumn {
            Layout.fillWidth: false
            Layout.fillHeight: true
            spacing: 16

            GameTabs {
                vertical: true
                rows: 5
                Layout.fillWidth: false

                GameTab { widget: panel.tabs.normal; slug: "Exchange_Normal"; icon: "icon/cube/white"; implicitWidth: 210 }
                GameTab { widget: panel.tabs.green; slug: "Exchange_Green"; icon: "icon/cube/green"; implicitWidth: 210 }
                GameTab { widget: panel.tabs.blue; slug: "Exchange_Blue"; icon: "icon/cube/blue"; implicitWidth: 210 }
                GameTab { widget: panel.tabs.purple; slug: "Exchange_Purple"; icon: "icon/cube/purple"; implicitWidth: 210 }
                GameTab { widget: panel.tabs.red; slug: "Exchange_Red"; icon: "icon/cube/red"; implicitWidth: 210 }
                GameTab { widget: panel.tabs.black; slug: "Exchange_Black"; icon: "icon/cube/black"; implicitWidth: 210 }
                GameTab { widget: panel.tabs.sky; slug: "Exchange_Sky"; icon: "icon/cube/holy"; implicitWidth: 210 }
                GameTab { widget: panel.tabs.limitless; slug: "Exchange_Limitless"; icon: "icon/cube/pink"; implicitWidth: 210 }
                GameTab { widget: panel.tabs.war; slug: "Exchange_War"; icon: "icon/medal/red"; implicitWidth: 210 }
                GameTab { widget: panel.tabs.event; slug: "Exchange_Event"; icon: "icon/hot-meal/white"; implicitWidth: 210 }
            }
            GameCard {
                slug: "Exchange_Held"
                Layout.fillHeight: true

                GridLayout {
                    columns: 2
                    columnSpacing: 10
                    rowSpacing: 8
                    Layout.fillWidth: true

                    GameRepeater {
                        widget: panel.tokens

                        GameCost { widget: row; Layout.fillWidth: true }
                    }
                }
            }
        }
        GameColumn {
            Layout.fillHeight: true
            spacing: 16

            GameNote { widget: panel.t_Descript }
            GameHost { widget: panel.pages }
        }
    }
}
