import QtQuick

GameItem {
    id: root

    property bool open: false

    implicitWidth: 320
    implicitHeight: Theme.touch
    opacity: live.alpha * (live.interactable ? 1 : 0.5)
    onVisibleChanged: open = false

    GamePlate {
        kind: "well"
        border.color: root.open ? Theme.gold : Theme.line
    }
    GameRow {
        anchors.fill: parent
        anchors.leftMargin: 22
        anchors.rightMargin: 18

        GameImage {
            visible: picture !== ""
            picture: root.live.optionPictures[root.live.index] ?? ""
            size: 44
        }
        GameText {
            content: root.live.options[root.live.index] ?? ""
            size: 28
        }
        GameImage {
            picture: "icon/ui-down/gold"
            size: 32
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.open = root.live.interactable
    }
    Loader {
        parent: Theme.overlay
        anchors.fill: parent
        active: root.open
        sourceComponent: Blocker {
            onClicked: root.open = false

            Rectangle {
                readonly property point corner: root.mapToItem(Theme.overlay, 0, 0)
                readonly property real below: corner.y + root.height + 6

                x: corner.x
                y: below + height < Theme.height ? below : Math.max(0, corner.y - height - 6)
                width: root.width
                height: Math.min(options.count, 6.5) * Theme.touch + 16
                radius: Theme.radius
                color: "#1b1e33"
                border.width: 2
                border.color: Theme.trim

                ListView {
                    id: options

                    anchors.fill: parent
                    anchors.margins: 8
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: root.live.options
                    delegate: Rectangle {
                        id: option

                        required property int index
                        required property string modelData

                        width: options.width
                        height: Theme.touch
                        radius: 10
                        color: index === root.live.index ? "#6b451c" : "transparent"

                        GameRow {
                            anchors.fill: parent
                            anchors.margins: 14

                            GameImage {
                                visible: picture !== ""
                                picture: root.live.optionPictures[option.index] ?? ""
                                size: 44
                            }
                            GameText {
                                content: option.modelData
                                size: 28
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                root.live.choose(option.index);
                                root.open = false;
                            }
                        }
                    }
                }
            }
        }
    }
}
