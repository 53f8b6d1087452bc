import kit

// A game::ItemDetailUI: the header, the combat power, and all the lines in a column that scrolls.
GameColumn {
    id: root

    readonly property QtObject info: widget.info
    readonly property int showings: Ui.show(info.scroll).showings

    component Line: GameStat { size: Theme.small }
    component Heading: GameText { size: Theme.small; bold: true; tone: Theme.gold }
    component Section: GameCard { kind: "well"; padding: 14; spacing: 4 }
    component Options: Section {
        id: options

        property QtObject grade

        GameRow {
            Heading { widget: options.widget.title }
            Heading { visible: options.grade !== null; widget: options.grade; horizontalAlignment: Text.AlignRight }
        }
        GameRepeater { widget: options.widget.lines; Line { widget: row } }
    }
    component SetBonus: Section {
        id: bonus

        GameRow {
            spacing: 8

            GameImage { widget: bonus.widget.image; size: 32 }
            Heading { widget: bonus.widget.title }
        }
        GameRepeater {
            widget: bonus.widget.lines

            GameRow {
                widget: row
                spacing: 8

                Item {
                    implicitWidth: 26
                    implicitHeight: 26

                    GameImage { widget: row.check; picture: "icon/ui-check/green"; size: 26 }
                }
                GameText { widget: row.title; size: Theme.tiny; bold: true; Layout.fillWidth: false }
                GameImage { widget: row.image; size: 0 }
                GameText { widget: row.label; size: 24 }
                GameText { widget: row.value; size: 24; bold: true; Layout.fillWidth: false }
            }
        }
    }

    onShowingsChanged: view.contentY = 0
    spacing: 12
    Layout.fillHeight: true

    GameRow {
        spacing: 14

        ItemTile { widget: root.widget.tile; size: 124; feedback: false }
        GameColumn {
            spacing: 2

            GameText { widget: root.widget.t_ItemName; bold: true; wrap: true; Layout.maximumHeight: 88 }
            GameRow {
                spacing: 8

                GameText { widget: root.widget.t_Grade; size: 24; Layout.maximumWidth: Math.ceil(implicitWidth) }
                GameBadge { widget: root.widget.equip_Mark; slug: "Item_Worn"; tone: Theme.progress }
                GameSpacer {}
            }
        }
        GameIconButton { visible: live.shown; widget: root.widget.lock; size: Theme.touch; iconShare: 0.54 }
    }
    GameColumn {
        widget: root.widget.levelUpInfo
        Layout.fillHeight: true

        Section { GameNote { slug: "Item_LevelUpOnly" } }
        GameSpacer {}
    }
    GameColumn {
        widget: root.info
        spacing: 10
        Layout.fillHeight: true

        Section {
            GameRow {
                spacing: 10

                GameText { slug: "CharacterSelect_25"; size: Theme.small; tone: Theme.muted; Layout.fillWidth: false }
                GameText { widget: root.info.t_TotalCP; size: Theme.large; bold: true; tone: Theme.gold }
                GameRow {
                    widget: root.info.up_down
                    spacing: 4
                    Layout.fillWidth: false

                    GameImage { widget: root.info.up_down.image; size: 28 }
                    GameText { widget: root.info.up_down.value; size: Theme.small; bold: true }
                }
            }
        }
        GameScroll {
            id: view

            widget: root.info.scroll
            spacing: 10

            Section {
                GameRepeater { widget: root.info.mainAbilitys; Line { widget: row; size: 28 } }
                Line { slug: "Item_Level"; value: root.info.t_Level }
                Line { slug: "Item_Class"; value: root.info.t_Job_Condition }
                Line { widget: root.info.appearance; slug: "Item_Appearance" }
            }
            Section {
                widget: root.info.special

                Heading { widget: root.info.special.title; tone: Theme.grades[8] }
                GameText { widget: root.info.special.text; size: 24; wrap: true }
            }
            Options { widget: root.info.potential; grade: widget.grade }
            Options { widget: root.info.property }
            Options { widget: root.info.magicGrant }
            Section {
                GameRow {
                    spacing: 10

                    Heading { slug: "Item_Runes" }
                    GameRepeater { widget: root.info.runes; GameTile { widget: row; size: Theme.touch } }
                }
            }
            SetBonus { widget: root.info.mainSet }
            SetBonus { widget: root.info.propertySet }
            Section {
                Heading { slug: "Item_PowerParts" }
                Line { slug: "Item_PowerBasic"; value: root.info.t_BasicCP }
                Line { slug: "Item_PowerProperty"; value: root.info.t_PropertyCP }
                Line { slug: "Item_Potential"; value: root.info.t_PotencialCP }
                Line { slug: "Item_PowerMagic"; value: root.info.t_MagicGrantCP }
                Line { slug: "Item_Runes"; value: root.info.t_RuneCP }
            }
        }
    }
}
