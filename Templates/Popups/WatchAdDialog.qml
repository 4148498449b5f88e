import QtQuick
import Platform.Scene
import TaiXiu

QuestionDialog {
    id: dialog

    title: "NHẬN THƯỞNG"
    accept.text: "Xem ngay"
    decline.text: "Để sau"

    Script { name: "ConfirmAd"; fields: ({ Yes: dialog.accept, No: dialog.decline }) }

    Picture { id: prize; anchors { top: dialog.body.top; left: dialog.body.left } name: "coins"; size: 104 }
    Label {
        anchors { left: prize.right; right: dialog.body.right; leftMargin: Theme.margin }
        anchors.verticalCenter: prize.verticalCenter
        text: "Xem hết một đoạn quảng cáo ngắn để nhận ngay 1 triệu tiền chơi."
        lineHeight: 1.15
        wrapMode: Text.Wrap
    }
}
