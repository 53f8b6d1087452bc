import kit

// Asks before a reset that costs diamonds. Its children stand beside the price.
GameWindow {
    id: root

    property string messageSlug
    default property alias amounts: amountRow.data

    frameWidth: 940
    content: [
        GameText { slug: root.messageSlug; size: 34; wrap: true; centered: true; Layout.minimumHeight: 140 },
        GameRow {
            id: amountRow

            Layout.fillWidth: false
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 16

            GameCost { slug: "Growth_Price"; icon: "icon/cut-diamond/ice"; value: panel.t_Price; implicitWidth: 250 }
        },
        GameRow {
            spacing: 32
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignHCenter

            GameButton { widget: panel.cancel; slug: "Common_Cancel"; kind: "plain" }
            GameButton { widget: panel.ok; slug: "Growth_Reset"; kind: "danger" }
        }
    ]
}
