import QtQuick
import Platform.Scene
import TaiXiu

// Covers the window while a room is being opened or joined.
Rectangle {
    id: overlay

    anchors.fill: parent
    scale: 0
    visible: false
    color: Theme.scrim
    onVisibleChanged: if (visible) forceActiveFocus()

    Script { name: "LoadingPanelScript" }

    Blocker {}

    Plaque {
        anchors.centerIn: parent
        width: Theme.px(240)
        height: Theme.px(170)

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.px(26)
            name: "coin"
            size: 76

            NumberAnimation on rotation {
                running: overlay.visible
                loops: Animation.Infinite
                from: 0
                to: 360
                duration: 1400
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.px(122)
            text: "Đang kết nối…"
        }
    }
}
