import kit

GameWindow {
    // A row of toggles of which one is on.
    component Choice: GameRow {
        id: choice

        property string slug

        spacing: 8

        GameText { slug: choice.slug; size: 28; tone: Theme.muted; Layout.minimumWidth: 220; Layout.maximumWidth: 220 }
        GameRepeater {
            widget: choice.widget

            GameTab { widget: row; implicitWidth: 80 }
        }
    }

    slug: "Pet_AutoTitle"
    frameWidth: 1100
    spacing: 22

    GameNote { slug: "Pet_AutoNote"; centered: true }
    Choice { widget: panel.type; slug: "Pet_AutoType" }
    GameRow {
        spacing: 8

        GameText { slug: "Pet_AutoOption"; size: 28; tone: Theme.muted; Layout.minimumWidth: 220; Layout.maximumWidth: 220 }
        GameDropdown { widget: panel.option; Layout.fillWidth: true }
    }
    Choice { widget: panel.grade; slug: "Pet_AutoGrade" }
    Choice { widget: panel.lines; slug: "Pet_AutoLines" }
    GameButton { widget: panel.start; slug: "Pet_AutoStart"; implicitWidth: 320; Layout.alignment: Qt.AlignHCenter }
}
