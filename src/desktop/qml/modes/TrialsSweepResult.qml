import QtQuick
import QtQuick.Layouts
import kit

// What a sweep of the Tower of Trials has paid.
GameWindow {
    title: panel.t_ClearTitle
    frameWidth: 700
    spacing: 26

    GameCard {
        slug: "Mode_Rewards"
        kind: "well"

        GameTile { widget: panel.c_Reward_1; size: 150; Layout.alignment: Qt.AlignHCenter }
    }
    GameButton { widget: panel.ok; slug: "Common_Ok"; Layout.alignment: Qt.AlignHCenter }
}
