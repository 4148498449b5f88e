import QtQuick
import TaiXiu

// The board of one side: its name, which pulses when it wins, and the people and money staked on it.
// The kinds of area add their own controls at the bottom.
Plaque {
    id: board

    required property string side // "Tai" or "Xiu", as in the names of the scripts' fields
    readonly property bool isTai: side === "Tai"
    readonly property string title: isTai ? "Tài" : "Xỉu"
    readonly property alias header: sideName
    readonly property alias people: peopleTally.figure
    readonly property alias money: moneyTally.figure
    readonly property int padding: Theme.px(14)
    readonly property int innerWidth: width - 2 * padding

    width: Theme.px(284)
    height: Theme.px(324)
    radius: Theme.px(20)
    upper: isTai ? Theme.lacquerLight : Theme.indigoLight
    lower: isTai ? Theme.lacquerDark : Theme.indigoDark
    border.color: sideName.playing ? Theme.goldLight : Theme.gold
    border.width: sideName.playing ? Theme.px(6) : Theme.line

    Cloud { x: Theme.px(8); y: Theme.px(38) }
    Cloud { x: board.width - width - Theme.px(8); y: Theme.px(38); mirror: true }

    SideName {
        id: sideName

        property bool playing: false

        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.px(8)
        side: board.side
        size: 126
        transformOrigin: Item.Bottom

        SequentialAnimation on scale {
            running: sideName.playing && sideName.visible
            loops: Animation.Infinite

            NumberAnimation { to: 1.2; duration: 380; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1; duration: 380; easing.type: Easing.InOutSine }
        }
    }
    Caption {
        anchors { top: sideName.bottom; horizontalCenter: parent.horizontalCenter }
        text: board.isTai ? "11 – 18 điểm" : "3 – 10 điểm"
        color: Theme.goldLight
    }

    Column {
        x: board.padding
        y: Theme.px(104)
        width: board.innerWidth
        spacing: Theme.px(3)

        Tally { id: peopleTally; caption: "Số người" }
        Tally { id: moneyTally; caption: "Tổng cược" }
    }
}
