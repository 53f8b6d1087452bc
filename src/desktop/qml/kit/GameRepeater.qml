import QtQuick
import Hearthline

// Makes its delegate for every row of a short list, within the row, column or grid layout around it.
Repeater {
    property QtObject widget

    model: Ui.show(widget).children
}
