import QtQuick
import QtQuick.Layouts
import kit
import "../inventory"

// The count of floors to sweep, and its price in diamonds.
GameWindow {
    slug: "Trials_SweepTitle"
    frameWidth: 1120

    GameRow {
        spacing: 28

        GameColumn {
            spacing: 18
            Layout.fillHeight: true
            Layout.maximumWidth: 420

            GameCard {
                Layout.fillHeight: true

                GameImage { picture: "icon/broom/gold"; size: 130; Layout.alignment: Qt.AlignHCenter }
                GameText { widget: panel.t_SweepFloors; bold: true; centered: true; tone: Theme.gold }
                GameNote { slug: "Trials_SweepRule" }
                GameStat { icon: "icon/cut-diamond/blue"; slug: "Trials_SweepCost"; value: panel.t_ConsomeDiamond }
            }
            GameButton { widget: panel.ok; slug: "Trials_SweepStart"; Layout.fillWidth: true }
        }
        CountKeypad { widget: panel.keypad }
    }
}
