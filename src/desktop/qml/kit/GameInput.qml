import QtQuick
import QtQuick.Layouts

// A text field. `slug` is the hint shown while it is empty.
GameItem {
    id: root

    property string slug
    property bool multiline: false
    // Takes the keyboard whenever it appears.
    property bool autoFocus: false

    function follow() {
        if (field.text !== live.text)
            field.text = live.text;
    }

    implicitWidth: 320
    implicitHeight: multiline ? 200 : Theme.touch
    opacity: live.alpha * (live.interactable ? 1 : 0.6)
    Layout.fillWidth: true
    onLiveChanged: follow()
    onVisibleChanged: field.focus = autoFocus && visible
    Component.onCompleted: follow()

    Connections {
        target: root.live

        function onChanged() {
            root.follow();
        }
    }
    GamePlate {
        kind: "well"
        border.color: field.activeFocus ? Theme.gold : Theme.line
    }
    GameText {
        anchors.fill: parent
        anchors.margins: 18
        anchors.leftMargin: field.leftPadding
        visible: field.displayText === "" && !field.inputMethodComposing
        slug: root.slug
        tone: "#7b82a3"
        verticalAlignment: field.verticalAlignment
    }
    TextInput {
        id: field

        anchors.fill: parent
        leftPadding: 22
        rightPadding: 22
        topPadding: root.multiline ? 18 : 0
        focus: root.autoFocus
        enabled: root.live.interactable
        clip: true
        color: Theme.text
        selectionColor: "#8a5c22"
        selectByMouse: true
        font.family: Theme.font
        font.pixelSize: Theme.normal
        wrapMode: root.multiline ? TextInput.Wrap : TextInput.NoWrap
        verticalAlignment: root.multiline ? TextInput.AlignTop : TextInput.AlignVCenter
        echoMode: root.live.password ? TextInput.Password : TextInput.Normal
        onTextEdited: root.live.type(text)
        onAccepted: root.live.submit()
        Keys.onEscapePressed: focus = false
    }
}
