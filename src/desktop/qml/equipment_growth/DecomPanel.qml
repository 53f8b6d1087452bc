import kit
import "../inventory"

// `game::DecomWindow`, over the character's side of the bag.
Item {
    Sheet {}
    GameColumn {
        anchors.fill: parent
        anchors.margins: Theme.padding

        GameRow {
            GameImage { picture: "icon/anvil-impact/gold"; size: 64 }
            GameTitle { slug: "Decom_Title" }
            GameIconButton { widget: panel.close; size: Theme.touch; hue: "red"; icon: "icon/ui-close/white"; iconShare: 0.5 }
        }
        GameNote { slug: "Decom_Hint" }
        GameCard {
            kind: "well"

            GameRow {
                GameText { widget: panel.t_Count; bold: true }
                GameSpacer {}
                GameText { slug: "Decom_Reward"; tone: Theme.muted; Layout.fillWidth: false }
                GameCost { icon: "icon/two-coins/gold"; value: panel.t_Reward_Gold; implicitWidth: 260 }
            }
        }
        GameCard {
            slug: "Decom_ByGrade"

            GridLayout {
                columns: 4
                columnSpacing: Theme.gap
                Layout.fillWidth: true

                Repeater {
                    model: ["일반", "고급", "희귀", "고대", "영웅", "전설", "신화"]

                    GameButton {
                        required property int index
                        required property string modelData

                        widget: Ui.row(panel.grades, index)
                        slug: modelData
                        kind: "secondary"
                        Layout.fillWidth: true
                    }
                }
            }
        }
        GameSpacer { Layout.fillHeight: true }
        GameRow {
            GameButton { widget: panel.batchSetting; slug: "Decom_BatchSetting"; kind: "plain"; icon: "icon/cog/white"; Layout.fillWidth: true }
            GameButton { widget: panel.autoSetting; slug: "Decom_AutoSetting"; kind: "plain"; icon: "icon/cog/white"; Layout.fillWidth: true }
        }
    }
}
