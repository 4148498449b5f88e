import QtQuick
import Platform.Scene
import TaiXiu

FormPage {
    id: page

    confirm.text: "Chuyển tiền"
    controls: [
        Captioned {
            caption: "Tài khoản nhận"

            Field {
                id: account

                width: parent.width
                placeholderText: "Nhập số tài khoản"
                Keys.onTabPressed: amount.forceActiveFocus()
            }
        },
        Captioned {
            caption: "Số tiền"

            AmountField {
                id: amount

                width: parent.width
                Keys.onBacktabPressed: account.forceActiveFocus()

                Script { name: "TachSo"; fields: ({ inputField: amount }) }
            }
        }
    ]

    Script {
        name: "ChuyenKhoanConten"
        fields: ({ XacNhan: page.confirm, sotien: amount, taikhoan: account })
    }

    Column {
        anchors.centerIn: page.showcase
        spacing: Theme.gap

        Picture { anchors.horizontalCenter: parent.horizontalCenter; name: "coins"; size: 140 }
        Label {
            width: Theme.px(240)
            horizontalAlignment: Text.AlignHCenter
            text: "Đây chỉ là mô phỏng: không có đồng tiền thật nào được chuyển đi."
            wrapMode: Text.Wrap
        }
    }
}
