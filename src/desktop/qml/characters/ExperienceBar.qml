import kit

Item {
    GameZone {
        zone: Theme.experienceZone

        GameBar { anchors.fill: parent; widget: panel.xpBar; label: panel.t_exp; tone: Theme.experience }
    }
}
