import QtQuick
import TaiXiu

// A die on the plate. It tumbles while `playing`, and otherwise rests turned by `angles`.
Item {
    id: die

    property bool playing: false
    property vector3d angles
    property alias roll: view.roll
    property int turnTime: 2000 // milliseconds until the tumble repeats
    property real turn

    width: Theme.px(108)
    height: width

    NumberAnimation on turn {
        running: die.playing && die.visible
        loops: Animation.Infinite
        from: 0
        to: 360
        duration: die.turnTime
    }

    DieView {
        id: view

        width: die.width
        height: die.height
        y: die.playing ? -Theme.px(10 * Math.abs(Math.sin(die.turn * Math.PI / 72))) : 0
        angles: die.playing ? Qt.vector3d(3 * die.turn, 2 * die.turn, die.turn) : die.angles
    }
}
