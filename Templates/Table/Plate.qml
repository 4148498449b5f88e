import QtQuick
import Platform.Scene
import TaiXiu

// The middle of the table: the clock, the plate that holds the dice, and the result.
Item {
    id: plate

    required property string clockScript
    readonly property alias dice: dish

    width: Theme.px(336)
    height: Theme.px(324)

    Picture { id: dish; anchors.centerIn: parent; name: "plate"; size: 284 }

    Pill {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.px(140)
        height: Theme.px(50)
        border.color: Theme.gold
        border.width: Theme.line

        Label {
            anchors.centerIn: parent
            text: "01:00"
            color: Theme.goldLight
            font.pixelSize: Theme.hugeText
            font.bold: true

            Script { name: plate.clockScript }
        }
    }

    Plaque {
        anchors.fill: result
        visible: result.text !== ""
        radius: height / 2
        upper: Theme.goldLight
        lower: Theme.gold
        border.color: Theme.goldDark
    }
    Label {
        id: result

        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: Theme.px(280)
        height: Theme.px(44)
        horizontalAlignment: Text.AlignHCenter
        color: Theme.ink
        font.pixelSize: Theme.largeText
        font.bold: true
        elide: Text.ElideRight

        Script { name: "KetQuaScript"; fields: ({ text: result }) }
    }
}
