import kit
import "../inventory"

// The choice of the farming field's stage: the tickets it costs and how hard it is, beside the keypad.
GameWindow {
    slug: "FarmingField_ChangeStage"
    frameWidth: 1160

    GameRow {
        spacing: 28

        GameColumn {
            Layout.fillHeight: true
            Layout.maximumWidth: 440

            GameCard {
                Layout.fillHeight: true

                GameCost { widget: panel.tickets; Layout.alignment: Qt.AlignHCenter }
                GameStat { icon: "icon/ticket/green"; slug: "FarmingField_TicketsNeeded"; value: panel.t_ConsomeTicket; tone: Theme.gold }
                GameStat { icon: "icon/crossed-swords/red"; slug: "Mode_RecommendedPower"; value: panel.t_ChangeRecom_CP }
                GameStat { icon: "icon/crossed-swords/gold"; slug: "Mode_OwnPower"; value: panel.t_ChangeMy_CP }
                GameNote { slug: "FarmingField_StageHint" }
            }
            GameButton { widget: panel.ok; slug: "FarmingField_ChangeStage"; Layout.fillWidth: true }
        }
        CountKeypad { widget: panel.keypad; thousands: true }
    }
}
