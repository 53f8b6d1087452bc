import kit
import Hearthline

Item {
    component Choice: GameListRow {
        widget: row
        implicitWidth: 200
        implicitHeight: 96
        spacing: 10

        GameImage { widget: row.image; size: 60 }
        GameText { widget: row.label; bold: true }
    }
    component Stepper: GameRow {
        property alias label: caption.widget
        property alias previous: back.widget
        property alias next: forth.widget

        GameIconButton { id: back; icon: "icon/ui-left/gold"; size: Theme.touch }
        GameText { id: caption; bold: true; centered: true }
        GameIconButton { id: forth; icon: "icon/ui-right/gold"; size: Theme.touch }
    }

    Shade { }
    GameItem {
        anchors.fill: parent
        widget: panel.veil

        Veil { anchors.fill: parent }
    }
    GameScreen {
        slug: "CharacterSelect_CreateTitle"

        GameColumn {
            width: 520

            GameCard {
                slug: "CharacterSelect_Profession"
                kind: "hud"

                GridLayout {
                    columns: 2
                    columnSpacing: 12
                    rowSpacing: 12

                    GameRepeater { widget: panel.classes; Choice { } }
                }
            }
            GameCard {
                widget: panel.classDetail
                kind: "hud"

                GameTitle { widget: panel.classDetail.t_ClassName; size: 54 }
                GameText { widget: panel.classDetail.t_ClassDescription; size: 28; wrap: true; Layout.preferredHeight: 170; verticalAlignment: Text.AlignTop }
            }
        }
        GameCard {
            anchors.right: parent.right
            width: 480
            slug: "CharacterSelect_Looks"
            kind: "hud"

            GameRow {
                spacing: 12

                GameRepeater { widget: panel.genders; Choice { } }
            }
            Stepper { label: panel.t_Head; previous: panel.prevHead; next: panel.nextHead }
            Stepper { label: panel.t_HairStyle; previous: panel.prevHair; next: panel.nextHair }
            GameListRow {
                visible: !picker.visible
                widget: panel.hairColor

                GameImage { picture: "icon/palette/gold"; size: 56 }
                GameText { slug: "CharacterSelect_HairColor"; bold: true }
                Rectangle {
                    implicitWidth: 150
                    implicitHeight: 52
                    radius: 10
                    color: Ui.show(panel.hairColor.swatch).tint
                    border.width: 2
                    border.color: Theme.text
                }
            }
            GameColumn {
                id: picker

                widget: panel.picker
                spacing: 8

                GameColorPicker { widget: panel.picker.color; implicitWidth: 400; implicitHeight: 270 }
                GameButton { widget: panel.picker.close; slug: "Common_Close"; kind: "plain"; Layout.fillWidth: true }
            }
        }
        GameButton {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 480
            height: 110
            widget: panel.create
            slug: "CharacterSelect_Create"
            size: 40
        }
    }
}
