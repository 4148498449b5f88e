import QtQuick
import TaiXiu

// The start screen.
Item {
    anchors.fill: parent

    Cloud { x: Theme.px(-20); y: Theme.px(8); size: 150 }
    Cloud {
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: Theme.px(-20) }
        size: 150
        mirror: true
    }

    DrumAndDice { anchors { centerIn: parent; horizontalCenterOffset: Theme.px(-215) } }

    Column {
        id: title

        anchors { centerIn: parent; horizontalCenterOffset: Theme.px(232) }
        anchors.verticalCenterOffset: Theme.px(-140)

        Row {
            spacing: Theme.gap

            SideName { side: "Tai"; size: 196 }
            SideName { side: "Xiu"; size: 196 }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Ba viên xúc xắc, một phút một ván"
            color: Theme.goldLight
        }
    }

    StartPanel {
        id: startPanel

        anchors { top: title.bottom; topMargin: Theme.px(28); horizontalCenter: title.horizontalCenter }
        width: Theme.px(350)
        height: Theme.px(230)
    }
    RoomCodePanel { anchors.fill: startPanel }
    WatchAdDialog {}
}
