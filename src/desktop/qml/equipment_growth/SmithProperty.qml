import kit

// The property tab: the piece's property with its set's bonuses, and the cost of another.
GameColumn {
    anchors.fill: parent
    spacing: Theme.gap

    SmithHeader {}
    GameNote { widget: panel.notProperty; slug: "Enchant_NoProperty" }
    GameColumn {
        widget: panel.beProperty
        Layout.fillWidth: true
        spacing: Theme.gap

        GameCard {
            widget: panel.beProperty.property
            Layout.fillWidth: true
            kind: "well"
            padding: 14
            spacing: 6

            GameText { widget: panel.beProperty.property.t_Title; size: Theme.small; bold: true; tone: Theme.gold }
            GameStat {
                image: panel.beProperty.property.image
                label: panel.beProperty.property.t_Option
                value: panel.beProperty.property.t_Value
                tone: Theme.good
            }
        }
        GameCard {
            id: bonus

            widget: panel.beProperty.set
            Layout.fillWidth: true
            kind: "well"
            padding: 14
            spacing: 6

            GameRow {
                spacing: 8

                GameImage { widget: bonus.widget.image; size: 32 }
                GameText { widget: bonus.widget.title; size: Theme.small; bold: true; tone: Theme.gold }
            }
            GameRepeater {
                widget: bonus.widget.lines

                GameRow {
                    widget: row
                    spacing: 10
                    Layout.fillWidth: true

                    GameText { widget: row.t_Pieces; size: Theme.tiny; bold: true; tone: Theme.muted; Layout.preferredWidth: 80; Layout.fillWidth: false }
                    GameText { widget: row.t_Option; size: Theme.small }
                    GameText { widget: row.t_Value; size: Theme.small; tone: Theme.good; horizontalAlignment: Text.AlignRight; Layout.maximumWidth: Math.ceil(implicitWidth) }
                }
            }
        }
    }
    GameNote { slug: "Enchant_PropertyNote" }
    GameRow {
        Layout.fillWidth: true
        spacing: Theme.gap

        SmithCost { Layout.preferredWidth: 1 }
        GameStat {
            icon: "icon/two-coins/gold"
            value: panel.t_Gold
            tone: Theme.gold
            Layout.maximumWidth: implicitWidth
        }
    }
    GameSpacer { Layout.fillHeight: true }
    GameButton { widget: panel.grant; slug: "Enchant_GrantProperty"; Layout.fillWidth: true }
}
