import kit

// The target of the automatic potential reroll.
GameWindow {
    // A row of toggles of which one is on.
    component Choice: GameRow {
        id: choice

        property string slug

        spacing: 8

        GameText { slug: choice.slug; size: 28; tone: Theme.muted; Layout.minimumWidth: 220; Layout.maximumWidth: 220 }
        GameRepeater {
            widget: choice.widget

            GameTab { widget: row; implicitWidth: 96 }
        }
    }

    slug: "Potential_AutoTitle"
    frameWidth: 1100
    spacing: 22

    // A sentence a line, so that neither language leaves a word alone on the second.
    GameColumn {
        spacing: 0

        GameNote { slug: "Potential_AutoNote"; centered: true }
        GameNote { slug: "Potential_AutoStopNote"; centered: true }
    }
    GameRow {
        spacing: 8

        GameText { slug: "Potential_AutoOption"; size: 28; tone: Theme.muted; Layout.minimumWidth: 220; Layout.maximumWidth: 220 }
        GameDropdown { widget: panel.option; Layout.fillWidth: true }
    }
    Choice { widget: panel.grade; slug: "Potential_AutoGrade" }
    Choice { widget: panel.lines; slug: "Potential_AutoLines" }
    GameButton { widget: panel.start; slug: "Potential_AutoStart"; implicitWidth: 320; Layout.alignment: Qt.AlignHCenter }
}
