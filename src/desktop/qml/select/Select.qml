import kit
import Hearthline

GameScreen {
    slug: "CharacterSelect_Title"

    Shade { anchors.margins: -28 }
    GameListRow {
        width: 430
        height: 128
        widget: panel.family
        kind: "hud"

        GameImage { picture: "icon/family-tree/gold"; size: 88 }
        GameColumn {
            spacing: 0

            GameTitle { widget: panel.family.t_FamilyName }
            GameText { widget: panel.family.t_FamilyLevel; size: Theme.small }
        }
        GameImage { picture: "icon/ui-right/gold"; size: 40 }
    }
    GameButton { anchors.bottom: parent.bottom; widget: panel["delete"]; slug: "CharacterSelect_Delete"; icon: "icon/trash-can/white"; kind: "plain" }
    GameBanner {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        implicitWidth: 760

        GameTitle { widget: panel.t_Name; size: Theme.title; centered: true }
        GameStat {
            icon: "icon/crossed-swords/gold"
            slug: "CharacterSelect_25"
            value: panel.t_CombatPower
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignHCenter
        }
    }
    Column {
        anchors.right: parent.right
        width: 430
        spacing: 12

        GameRepeater {
            widget: panel.slots

            GameListRow {
                x: 430 - width
                width: 430 * Ui.show(row.layoutElement).fill
                height: 116
                widget: row
                kind: "hud"

                GameRow {
                    widget: row.infomation

                    GameImage { widget: row.infomation.icon; size: 76 }
                    GameColumn {
                        spacing: 0

                        GameText { widget: row.infomation.t_Nickname; bold: true }
                        GameRow {
                            GameText { widget: row.infomation.t_Class; size: Theme.small; tone: Theme.muted }
                            GameText { widget: row.infomation.t_Level; size: Theme.small; horizontalAlignment: Text.AlignRight }
                        }
                    }
                }
                GameRow {
                    widget: row.plus

                    GameImage { picture: "icon/ui-plus/gold"; size: 44; Layout.margins: 16 }
                    GameText { slug: "CharacterSelect_New"; tone: Theme.muted }
                }
            }
        }
    }
    GameButton {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 430
        height: 120
        widget: panel.start
        slug: "CharacterSelect_Start"
        size: Theme.title
    }
}
