import QtQuick
import TaiXiu

// A die on the plate. It tumbles while `playing`, and otherwise rests turned by `angles`.
Item {
    id: die

    property bool playing: false
    property vector3d angles
    property alias roll: view.roll
    property real step: 5 // how fast it tumbles
    property real turn

    width: Theme.px(108)
    height: width

    // Thirty steps a second are smooth enough for something so quick, at half the cost of an animation.
    Timer {
        running: die.playing && die.visible
        repeat: true
        interval: 32
        onTriggered: die.turn = (die.turn + die.step) % 360
    }

    DieView {
        id: view

        width: die.width
        height: die.height
        y: die.playing ? -Theme.px(10 * Math.abs(Math.sin(die.turn * Math.PI / 72))) : 0
        angles: die.playing ? Qt.vector3d(3 * die.turn, 2 * die.turn, die.turn) : die.angles
    }
}
