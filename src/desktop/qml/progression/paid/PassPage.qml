import QtQuick
import QtQuick.Layouts
import kit

// A `game::PassPackageGroup`: its buy row over two tracks, the free one above the paid one, step by step.
GameColumn {
    id: root

    property string aboutSlug
    property string progressSlug

    spacing: Theme.gap
    Layout.fillWidth: true
    Layout.fillHeight: true

    GameRow {
        PaidRow { widget: root.widget.product; Layout.fillWidth: true }
        GameBadge { widget: root.widget.bought; slug: "Pass_Bought"; tone: "#2f7d4f" }
    }
    GameRow {
        GameItem {
            implicitWidth: 24
            implicitHeight: 24

            GameDot { widget: root.widget.alert }
        }
        GameNote { slug: root.aboutSlug }
        GameNote { slug: "Pass_Goods"; horizontalAlignment: Text.AlignRight; Layout.rightMargin: Theme.padding }
    }
    GameItem {
        Layout.fillWidth: true
        Layout.fillHeight: true

        // Builds only the steps in sight; the labels of the two tracks scroll along with them.
        ListView {
            anchors.fill: parent
            orientation: ListView.Horizontal
            model: Ui.show(root.widget.free).children
            spacing: 12
            clip: true
            cacheBuffer: 0
            currentIndex: -1
            boundsBehavior: Flickable.StopAtBounds
            header: Item {
                width: 142
                height: labels.height

                Column {
                    id: labels

                    spacing: 12

                    GameItem { width: 130; height: 52 }
                    GameText { width: 130; height: 186; slug: "Pass_Free"; bold: true; tone: Theme.info; centered: true }
                    GameText { width: 130; height: 186; slug: "Pass_Paid"; bold: true; tone: Theme.gold; centered: true }
                }
            }
            delegate: Column {
                id: column

                required property int index
                required property QtObject row
                readonly property QtObject paid: Ui.row(root.widget.paid, index)

                spacing: 12

                GameItem {
                    width: 150
                    height: 52
                    widget: column.paid.levelFrame

                    Rectangle {
                        anchors.fill: parent
                        radius: 26
                        color: "#2c3150"
                        border.width: 2
                        border.color: Theme.line
                    }
                    GameRow {
                        anchors.centerIn: parent
                        spacing: 6

                        GameText { slug: root.progressSlug; size: Theme.tiny; tone: Theme.muted }
                        GameText { widget: column.paid.t_Level; size: Theme.small; bold: true }
                    }
                    GameImage {
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        widget: column.paid.levelGage
                        picture: "skin/glow/gold"
                        width: 120
                        height: 8
                    }
                }
                PassStep { widget: column.row }
                PassStep { widget: column.paid }
            }
        }
    }
}
