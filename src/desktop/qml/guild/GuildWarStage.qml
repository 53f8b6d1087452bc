import kit
import "../inventory"

// The choice of the guild war's stage: how hard it is, beside the keypad.
GameWindow {
    slug: "GuildWar_ChangeStage"
    frameWidth: 1160

    GameRow {
        spacing: 28

        GameColumn {
            Layout.fillHeight: true
            Layout.maximumWidth: 440

            GameCard {
                Layout.fillHeight: true

                GameStat { icon: "icon/crossed-swords/red"; slug: "Mode_RecommendedPower"; value: panel.t_ChangeRecom_CP }
                GameStat { icon: "icon/crossed-swords/gold"; slug: "Mode_OwnPower"; value: panel.t_ChangeMy_CP }
                GameNote { slug: "GuildWar_StageHint" }
            }
            GameButton { widget: panel.ok; slug: "GuildWar_ChangeStage"; Layout.fillWidth: true }
        }
        CountKeypad { widget: panel.keypad; thousands: true }
    }
}
