import kit

// Asks for one line of text: the panel's children `input`, `ok` and `cancel`.
GameWindow {
    id: root

    property string icon
    property string messageSlug
    property string hintSlug
    property QtObject note
    property string noteSlug: "Login_NameRule"
    property string cancelSlug: "Common_Cancel"
    property string okSlug: "Common_Ok"
    property string okKind: "primary"

    frameWidth: 940

    GameImage { picture: root.icon; size: 130; Layout.alignment: Qt.AlignHCenter }
    GameText { slug: root.messageSlug; wrap: true; centered: true }
    GameInput { widget: panel.input; slug: root.hintSlug; autoFocus: true; Layout.leftMargin: 100; Layout.rightMargin: 100 }
    GameNote { widget: root.note; slug: root.noteSlug; centered: true }
    GameRow {
        spacing: 32
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter

        GameButton { widget: panel.cancel; slug: root.cancelSlug; kind: "plain" }
        GameButton { widget: panel.ok; slug: root.okSlug; kind: root.okKind }
    }
}
