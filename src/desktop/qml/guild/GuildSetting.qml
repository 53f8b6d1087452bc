import QtQuick
import kit

// The master's settings: the least family level and combat power of an applicant, and the join method.
GameWindow {
    slug: "GuildSetting_Title"
    frameWidth: 900

    GameCard {
        kind: "well"

        GameRow {
            GameText { slug: "GuildSetting_LevelLimit"; tone: Theme.muted }
            GameText { widget: panel.t_LevelLimit; bold: true; horizontalAlignment: Text.AlignRight; Layout.maximumWidth: 260 }
        }
        GameSlider { widget: panel.levelLimit }
        GameRow {
            GameText { slug: "GuildSetting_CPLimit"; tone: Theme.muted }
            GameText { widget: panel.t_CPLimit; bold: true; horizontalAlignment: Text.AlignRight; Layout.maximumWidth: 260 }
        }
        GameSlider { widget: panel.cpLimit }
    }
    GameCard {
        slug: "GuildSetting_JoinMethod"
        kind: "well"

        GameRow {
            spacing: 24

            GameIconButton { widget: panel.joinMethodLeft; icon: "icon/ui-left/white"; size: 84 }
            GameText { widget: panel.t_joinMethod; size: Theme.large; bold: true; centered: true }
            GameIconButton { widget: panel.joinMethodRight; icon: "icon/ui-right/white"; size: 84 }
        }
    }
    GameButton { widget: panel.apply; slug: "GuildSetting_Apply"; kind: "primary"; Layout.alignment: Qt.AlignHCenter }
}
