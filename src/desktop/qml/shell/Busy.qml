import QtQuick
import kit

Item {
    Rectangle { anchors.fill: parent; color: "#60060710" }
    GameImage { anchors.centerIn: parent; widget: panel.loadingIcon; picture: "skin/disc/gold"; size: 148; radial: true }
    GameImage { anchors.centerIn: parent; picture: "skin/round/navy"; size: 124 }
    GameImage { anchors.centerIn: parent; picture: "icon/campfire/fire"; size: 76 }
}
