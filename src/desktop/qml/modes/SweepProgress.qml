import QtQuick
import QtQuick.Layouts
import kit

// A `game::SweepProgress`: the sweep's title over a bar that fills in five seconds.
GameWindow {
    title: panel.t_SweepProgressTitle
    frameWidth: 760
    spacing: 26

    GameImage { picture: "icon/broom/gold"; size: 120; Layout.alignment: Qt.AlignHCenter }
    GameBar {
        widget: panel.sweepProgressBar
        label: panel.t_SweepProgressBar
        tone: Theme.gold
        implicitHeight: 48
    }
}
