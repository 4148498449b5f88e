import QtQuick
import Platform.Scene
import TaiXiu

// The room. Its script fills the felt with the host's or a guest's areas.
GameScreen {
    id: screen

    popups.objectName: "MultiPlayerCanvas"

    Script { name: "SetCamera" }
    Script { name: "HostSetting" }
    Script { name: "MultiplayCanvas"; fields: ({ content: areas, ScriptManager: "RoundObject" }) }

    Row { id: areas; anchors.centerIn: screen.felt }

    Pill {
        anchors { left: screen.footer.left; verticalCenter: screen.footer.verticalCenter }
        width: Theme.px(290)
        height: Theme.px(46)

        Picture { x: Theme.px(16); anchors.verticalCenter: parent.verticalCenter; name: "house"; size: 26 }
        Figure {
            anchors { fill: parent; leftMargin: Theme.px(54); rightMargin: Theme.gap }
            font.letterSpacing: Theme.px(3)

            Script { name: "RoomCodeScript" }
        }
    }

    Caption { anchors.centerIn: screen.footer; visible: steering.scale === 0; text: "Chủ phòng đang cầm cái" }
    SteeringPanel { id: steering; anchors.centerIn: screen.footer }
}
