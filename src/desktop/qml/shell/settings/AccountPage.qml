import kit

Page {
    component Tool: GameButton {
        kind: "plain"
        size: 28
        Layout.fillWidth: true
        Layout.preferredWidth: 300
    }

    GameCard {
        slug: "Settings_AccountInfo"
        icon: "icon/id-card/teal"

        GameRow {
            spacing: 32

            GameTap {
                widget: panel.emblem
                feedback: false
                implicitWidth: 150
                implicitHeight: 150

                GameImage { anchors.fill: parent; picture: "icon/campfire/fire" }
            }
            GameColumn {
                spacing: 10

                GameStat { slug: "Settings_Kind"; value: panel.t_AcctountStatus }
                GameStat { slug: "Settings_Server"; value: panel.t_AccountServer }
                GameStat { slug: "Settings_Id"; value: panel.t_AccountID }
            }
            GameColumn {
                Layout.fillWidth: false
                Layout.preferredWidth: 420

                Tool { widget: panel.google; slug: "Settings_LinkGoogle"; icon: "icon/linked-rings/white"; kind: "confirm" }
                Tool { widget: panel.apple; slug: "Settings_LinkApple"; icon: "icon/linked-rings/white"; kind: "confirm" }
                Tool {
                    widget: panel.copy
                    slug: "Settings_Copy"

                    GameImage { x: parent.width - 70; y: -30; widget: panel.copy.sparkle; size: 100 }
                }
            }
        }
    }
    GameCard {
        slug: "Settings_Data"
        icon: "icon/cloud-upload/blue"

        GameRow {
            Tool { widget: panel.save; slug: "Setting_16"; icon: "icon/cloud-upload/white"; kind: "secondary" }
            Tool { widget: panel.load; slug: "Setting_18"; icon: "icon/cloud-download/white" }
            Tool { widget: panel.updates; slug: "Settings_Updates"; icon: "icon/cycle/white" }
        }
    }
    GameCard {
        slug: "Settings_Support"
        icon: "icon/life-buoy/red"

        GameRow {
            Tool { widget: panel.coupon; slug: "Coupon_Title"; icon: "icon/ticket/gold"; kind: "special" }
            Tool { widget: panel.inquiry; slug: "Settings_Inquiry"; icon: "icon/help/white" }
            Tool { widget: panel.send; slug: "Setting_20"; icon: "icon/envelope/white" }
        }
        GameRow {
            Tool { widget: panel.portal; slug: "Settings_Portal" }
            Tool { widget: panel.community; slug: "Hub_Community" }
            Tool { widget: panel.terms; slug: "Settings_Terms" }
            Tool { widget: panel.privacy; slug: "Settings_Privacy" }
        }
    }
    GameButton {
        widget: panel.characterSelect
        slug: "Settings_CharacterSelect"
        icon: "icon/three-friends/wood"
        implicitWidth: 480
        Layout.alignment: Qt.AlignRight
    }
}
