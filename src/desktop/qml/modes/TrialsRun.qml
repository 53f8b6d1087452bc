import QtQuick
import QtQuick.Layouts
import kit

// The pieces gained in this run of the Tower of Trials, under the run's clock.
Item {
    GameCard {
        x: Theme.questZone.x
        y: Theme.questZone.y + 270
        width: Theme.questZone.width
        kind: "hud"
        padding: 14

        GameRow {
            GameImage { widget: panel.image; size: 56 }
            GameText { slug: "Trials_Gained"; size: Theme.small; tone: Theme.muted }
            GameText { widget: panel.t_AddLimitlessToken; bold: true; tone: Theme.gold; Layout.fillWidth: false }
        }
    }
}
