import QtQuick

// The rounded ground of cards, rows and fields.
Rectangle {
    // "card" is raised, "well" is sunken, and "hud" lies over the 3D scene.
    property string kind: "card"
    property bool highlighted: false

    anchors.fill: parent
    radius: Theme.radius
    color: Theme[kind]
    border.width: highlighted ? 3 : 2
    border.color: highlighted ? Theme.gold : kind === "hud" ? Theme.hudTrim : kind === "well" ? "#2b304d" : Theme.line
}
