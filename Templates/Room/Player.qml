import QtQuick
import Platform.Scene
import TaiXiu

// One device in the room, shown by its player's name.
Pill {
    width: Theme.px(150)
    height: Theme.px(24)

    Script { name: "PlayerNameManager"; fields: ({ text: playerName }) }

    Picture { x: Theme.px(2); anchors.verticalCenter: parent.verticalCenter; name: "avatar"; size: 20 }
    NameLabel {
        id: playerName

        anchors { fill: parent; leftMargin: Theme.px(27); rightMargin: Theme.px(6) }
        font.pixelSize: Theme.smallText
    }
}
