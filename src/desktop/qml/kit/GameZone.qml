import QtQuick

// One of the main screen's places, such as Theme.questZone.
GameItem {
    property rect zone

    x: zone.x
    y: zone.y
    width: zone.width
    height: zone.height
}
