import QtQuick
import Platform.Scene
import TaiXiu

// Asks for the code of the room to join, in the start panel's place.
Item {
    id: panel

    scale: 0
    onVisibleChanged: if (visible) code.forceActiveFocus()

    Script { name: "EnterRoomCode"; fields: ({ go: go, cancel: cancel, inputField: code }) }

    Column {
        width: panel.width
        spacing: Theme.px(14)

        Label { anchors.horizontalCenter: parent.horizontalCenter; text: "Nhập mã phòng"; font.bold: true }
        Field {
            id: code

            width: parent.width
            height: Theme.px(66)
            horizontalAlignment: TextInput.AlignHCenter
            font { pixelSize: Theme.hugeText; capitalization: Font.AllUppercase; letterSpacing: Theme.px(4) }
            inputMethodHints: Qt.ImhPreferUppercase | Qt.ImhPreferLatin | Qt.ImhNoPredictiveText
            onAccepted: go.clicked()
        }
        Row {
            spacing: Theme.gap

            GameButton { id: cancel; text: "Quay lại"; quiet: true }
            GameButton { id: go; text: "Vào phòng" }
        }
        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Mã gồm 6 ký tự, hiện trên màn hình của chủ phòng"
        }
    }
}
