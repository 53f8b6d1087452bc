import QtQuick
import kit

GameHost {
    widget: panel
}
