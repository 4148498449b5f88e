import QtQuick
import TaiXiu

// A lacquered board with a gold rim.
Rectangle {
    id: plaque

    property color upper: Theme.lacquer
    property color lower: Theme.lacquerDark

    radius: Theme.radius
    border.color: Theme.gold
    border.width: Theme.line
    color: "transparent"

    // The software renderer gives a gradient jagged corners, so its edge is tucked under the smooth rim.
    Rectangle {
        anchors { fill: parent; margins: Math.floor(plaque.border.width / 2) }
        z: -1
        radius: Math.max(0, plaque.radius - anchors.margins)
        gradient: Gradient {
            GradientStop { position: 0; color: plaque.upper }
            GradientStop { position: 1; color: plaque.lower }
        }
    }
}
