import kit

Page {
    GameCard {
        slug: "Settings_Notices"
        icon: "icon/ringing-bell/yellow"

        OffOnLine { slug: "Settings_Push"; hint: "Settings_PushHint"; taps: panel.push }
    }
    GameCard {
        widget: panel.language
        slug: "Settings_Language"
        icon: "icon/world/blue"

        Line {
            slug: "Settings_GameLanguage"
            hint: "Settings_LanguageHint"

            GameListRow {
                widget: panel.language.open

                GameImage { widget: panel.language.open.image; size: 56 }
                GameText { widget: panel.language.open.title; bold: true }
                GameImage { picture: list.visible ? "icon/ui-up/gold" : "icon/ui-down/gold"; size: 36 }
            }
        }
        GameColumn {
            id: list

            widget: panel.language.contents
            spacing: 8
            Layout.leftMargin: 486

            GameRepeater {
                widget: panel.language.contents.items

                GameListRow {
                    widget: row
                    kind: "well"

                    GameImage { widget: row.image; size: 56 }
                    GameText { widget: row.title }
                }
            }
        }
    }
}
