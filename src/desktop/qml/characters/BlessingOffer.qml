import kit

GameWindow {
    id: root

    property string icon
    property string gainSlug
    property string termsSlug

    frameWidth: 920

    Item {
        implicitHeight: 280
        Layout.fillWidth: true

        GameImage { anchors.centerIn: parent; picture: "skin/rays/gold"; size: 380; opacity: 0.6 }
        GameImage { anchors.centerIn: parent; picture: root.icon; size: 220 }
    }
    GameTitle { slug: root.gainSlug; size: Theme.title; centered: true }
    GameCard {
        kind: "well"

        GameText { slug: root.termsSlug; size: 28; wrap: true; centered: true }
    }
    GameButton { widget: panel.buy; slug: "Blessing_Buy"; implicitWidth: 480; Layout.alignment: Qt.AlignHCenter }
}
