import QtQuick
import TaiXiu

// What this game is, and what it is not.
ClosableDialog {
    id: dialog

    title: "GIỚI THIỆU"
    cardSize: Qt.size(820, 400)

    Label {
        anchors { top: dialog.body.top; horizontalCenter: dialog.body.horizontalCenter }
        text: "Tài Xỉu là trò đoán tổng điểm ba viên xúc xắc, chơi cho vui một mình hoặc cùng bạn bè."
    }

    component Fact: Note {
        width: Theme.px(385)
        height: Theme.px(130)
    }

    Grid {
        anchors { bottom: dialog.body.bottom; horizontalCenter: dialog.body.horizontalCenter }
        columns: 2
        spacing: Theme.gap

        Fact {
            picture: "coin"
            heading: "Chỉ là tiền chơi"
            text: "Tiền trong trò chơi là tiền ảo: không nạp, không rút và không đổi được ra tiền thật."
        }
        Fact {
            picture: "people"
            heading: "Đám đông là mô phỏng"
            text: "Số người và tổng cược mà bạn thấy khi đặt cược là do máy tạo ra."
        }
        Fact {
            picture: "house"
            heading: "Chủ phòng có thể chỉnh kết quả"
            text: "Khi chơi theo phòng, chủ phòng cầm cái và có thể chọn cho ván ra Tài hoặc ra Xỉu."
        }
        Fact {
            picture: "stall"
            heading: "Cửa hàng không giao gì cả"
            text: "Mua thẻ, mua vật phẩm hay chuyển khoản chỉ trừ tiền chơi; bạn không nhận được gì."
        }
    }
}
