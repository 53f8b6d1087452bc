import kit

// The countdown to the next match of the automatic matching, which its button stops.
GameWindow {
    slug: "PVP_AutoTitle"
    frameWidth: 760
    spacing: 24

    GameImage { picture: "icon/sword-clash/red"; size: 120; Layout.alignment: Qt.AlignHCenter }
    GameBar { widget: panel.autoSlider; label: panel.t_AutoSlider; tone: Theme.gold; implicitHeight: 48 }
    GameButton { widget: panel.cancel; slug: "Common_Cancel"; kind: "secondary"; implicitHeight: 96; Layout.fillWidth: true }
}
