import QtQuick
import QtQuick.Layouts
import kit

// The details of a holiday offer.
GameWindow {
    title: panel.t_Name
    frameWidth: 760

    GameRow {
        spacing: 28

        GameItem {
            implicitWidth: 180
            implicitHeight: 180

            Rectangle { anchors.fill: parent; radius: width / 2; color: "#30384f"; border.width: 2; border.color: Theme.line }
            GameImage { anchors.centerIn: parent; widget: panel.product_Icon; size: 140 }
        }
        GameColumn {
            spacing: 6

            GameRepeater {
                widget: panel.t_GiveItems

                GameText { widget: row; tone: Theme.text }
            }
            GameText { widget: panel.t_Mileage; size: Theme.small; tone: Theme.gold }
        }
    }
    GameRow {
        spacing: 16

        GameText {
            widget: panel.originalPrice.t_OriginalPrice
            tone: Theme.muted
            horizontalAlignment: Text.AlignRight
            font.strikeout: true
        }
        GameButton { widget: panel.buy; label: panel.t_Price; kind: "special"; implicitWidth: 360; Layout.fillWidth: false }
    }
}
