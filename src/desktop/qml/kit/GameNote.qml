import QtQuick

// A quiet explanation.
GameText {
    size: Theme.small
    tone: Theme.muted
    wrap: true
}
