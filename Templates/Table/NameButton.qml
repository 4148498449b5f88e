import QtQuick
import Platform.Scene
import TaiXiu

// The player's name; a tap changes it.
BareButton {
    id: button

    width: Theme.px(220)
    height: Theme.px(44)

    background: Pill { color: button.down ? Theme.lacquer : button.hovered ? Theme.lacquerDark : Theme.night }

    Picture { x: Theme.px(5); anchors.verticalCenter: parent.verticalCenter; name: "avatar"; size: 34 }
    NameLabel {
        anchors { fill: parent; leftMargin: Theme.px(48); rightMargin: Theme.px(36) }

        Script { name: "PlayerNameScript" }
    }
    Picture {
        anchors { right: parent.right; rightMargin: Theme.px(14); verticalCenter: parent.verticalCenter }
        name: "pencil"
        size: 18
    }
}
