import QtQuick
import kit

// The combat power under the bars, on a dark plate as wide as its line, so that it reads over pale ground.
Item {
    Item {
        x: Theme.statusZone.x + 156
        y: Theme.statusZone.y + 114
        width: Math.min(Theme.statusZone.width - 156, line.implicitWidth + 30)
        height: 38

        GamePlate { kind: "hud"; radius: height / 2 }
        GameRow {
            id: line

            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 22
            spacing: 8

            GameImage { picture: "icon/crossed-swords/gold"; size: 36 }
            GameText { slug: "CharacterSelect_25"; size: Theme.tiny; outlined: true; Layout.fillWidth: false }
            GameText {
                id: power
                widget: panel.value
                size: 28
                tone: Theme.gold
                bold: true
                outlined: true
                Layout.fillWidth: false

                // Gold on the pale sand or snow needs more than a hairline: a thick dark rim, as the numbers of
                // blows have, laid behind the figure from copies of it shifted all round.
                Repeater {
                    model: 8
                    Text {
                        readonly property real turn: index * Math.PI / 4
                        z: -1
                        x: Math.round(2 * Math.cos(turn))
                        y: Math.round(2 * Math.sin(turn))
                        width: power.width
                        height: power.height
                        text: power.text
                        textFormat: power.textFormat
                        font: power.font
                        fontSizeMode: power.fontSizeMode
                        minimumPixelSize: power.minimumPixelSize
                        horizontalAlignment: power.horizontalAlignment
                        verticalAlignment: power.verticalAlignment
                        color: Theme.ink
                        style: Text.Outline
                        styleColor: Theme.ink
                    }
                }
            }
        }
    }
}
