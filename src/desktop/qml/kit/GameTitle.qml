import QtQuick

GameText {
    size: Theme.large
    tone: Theme.gold
    bold: true
    font.family: Theme.titleFont
}
