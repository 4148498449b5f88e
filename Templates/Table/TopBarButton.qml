import QtQuick
import TaiXiu

// An icon over its caption.
BareButton {
    id: button

    property alias picture: icon.name

    width: Theme.px(84)
    height: Theme.px(60)

    background: Rectangle {
        anchors { fill: parent; margins: Theme.line }
        radius: Theme.px(8)
        color: button.down ? Theme.lacquer : button.hovered ? Theme.sheen : "transparent"
    }

    Picture { id: icon; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.px(6); size: 30 }
    Caption { anchors.horizontalCenter: parent.horizontalCenter; y: Theme.px(38); text: button.text }
}
