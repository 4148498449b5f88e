import QtQuick
import TaiXiu

// The round button that closes things.
BareButton {
    id: button

    implicitWidth: Theme.px(46)
    implicitHeight: implicitWidth

    background: Plaque {
        radius: width / 2
        upper: button.down ? Theme.lacquerDark : Theme.lacquerLight
        lower: button.hovered ? Theme.lacquer : Theme.lacquerDark

        Picture { anchors.centerIn: parent; name: "cross"; size: 20 }
    }
}
