import QtQuick
import Platform.Scene
import TaiXiu

QuestionDialog {
    id: dialog

    title: "ĐỔI TÊN"
    accept.text: "Lưu"
    decline.text: "Hủy"
    onVisibleChanged: if (visible) playerName.forceActiveFocus()

    Script {
        name: "SetPlayerName"
        fields: ({ inputField: playerName, save: dialog.accept, cance: dialog.decline })
    }

    Captioned {
        anchors { top: dialog.body.top; left: dialog.body.left; topMargin: Theme.gap }
        width: dialog.body.width
        caption: "Tên mà mọi người trong phòng sẽ thấy"

        Field {
            id: playerName

            width: parent.width
            placeholderText: "Nhập tên của bạn"
            onAccepted: dialog.accept.clicked()
        }
    }
}
