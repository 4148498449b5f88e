import QtQuick
import Platform.Scene
import TaiXiu

// One bead of the history strip.
Pill {
    width: Math.floor(28.6 * Theme.unit)
    height: width
    color: Theme.lacquer

    Script { name: "IconHistory"; fields: ({ iconText: number }) }

    Caption { id: number; anchors.centerIn: parent }
}
