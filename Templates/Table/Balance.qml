import QtQuick
import Platform.Scene
import TaiXiu

// The player's money.
Pill {
    width: Theme.px(250)
    height: Theme.px(44)

    Picture { x: Theme.px(5); anchors.verticalCenter: parent.verticalCenter; name: "coin"; size: 34 }
    Figure {
        anchors { fill: parent; leftMargin: Theme.px(48); rightMargin: Theme.px(14) }

        Script { name: "PlayerCreditScript" }
    }
}
