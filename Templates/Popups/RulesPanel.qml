import QtQuick
import TaiXiu

// The sides, the payout and the course of a round.
ClosableDialog {
    id: dialog

    title: "LUẬT CHƠI"
    cardSize: Qt.size(820, 400)

    component SideRule: Well {
        id: rule

        required property string side
        property alias text: sums.text

        width: Theme.px(385)
        height: Theme.px(72)

        SideName { x: Theme.margin; y: Theme.px(6); side: rule.side; size: 98 }
        Label { id: sums; x: Theme.px(136); height: rule.height }
    }

    component Phase: Well {
        property alias clock: clockLabel.text
        property alias text: eventLabel.text

        width: Theme.px(148)
        height: Theme.px(76)

        Figure { id: clockLabel; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.gap }
        Label { id: eventLabel; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.px(43) }
    }

    Column {
        anchors.fill: dialog.body
        spacing: Theme.px(13)

        Row {
            spacing: Theme.gap

            SideRule { side: "Tai"; text: "Ba viên xúc xắc có tổng\ntừ 11 đến 18 điểm" }
            SideRule { side: "Xiu"; text: "Ba viên xúc xắc có tổng\ntừ 3 đến 10 điểm" }
        }
        Label {
            lineHeight: 1.15
            text: "•  Mỗi ván chỉ đặt một cửa, và có thể đặt thêm vào cửa đó nhiều lần.\n"
                + "•  Tiền cược phải nhỏ hơn số dư và được trừ ngay khi đặt.\n"
                + "•  Đoán đúng, bạn nhận lại gấp đôi tiền cược. Đoán sai, bạn mất tiền cược.\n"
                + "•  Ba viên giống nhau vẫn tính theo tổng điểm như thường."
        }
    }

    Captioned {
        anchors { left: dialog.body.left; bottom: dialog.body.bottom }
        width: dialog.body.width
        caption: "Mỗi ván kéo dài 60 giây"

        Row {
            spacing: Theme.gap

            Phase { clock: "01:00"; text: "Mở cược" }
            Phase { clock: "00:20"; text: "Ngừng cược" }
            Phase { clock: "00:15"; text: "Lắc xúc xắc" }
            Phase { clock: "00:10"; text: "Ra kết quả" }
            Phase { clock: "00:00"; text: "Sang ván mới" }
        }
    }
}
