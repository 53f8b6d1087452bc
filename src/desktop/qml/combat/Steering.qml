import kit

Item {
    GameZone {
        zone: Theme.joystickZone

        GameJoystick { anchors.fill: parent; widget: panel.Move }
    }
}
