import QtQuick
import Platform.Scene
import TaiXiu

FormPage {
    id: page

    confirm.text: "Mua thẻ"
    controls: [
        Captioned {
            caption: "Nhà mạng"

            DropDown { id: operator; width: parent.width; model: ["Sóng Sen", "Cánh Hạc", "Mây Hồng"] }
        },
        Captioned {
            caption: "Mệnh giá"

            DropDown { id: value; width: parent.width; model: ["10K", "20K", "50K", "100K", "200K", "500K"] }
        }
    ]

    Script { name: "TheContent" }
    Script { name: "MuaThe"; fields: ({ NhaMang: operator, MenhGia: value, XacNhan: page.confirm }) }

    // The card as chosen so far.
    Plaque {
        anchors.centerIn: page.showcase
        width: Theme.px(250)
        height: Theme.px(158)
        upper: [Theme.feltLight, Theme.indigoLight, Theme.lacquerLight][operator.currentIndex] ?? Theme.felt
        lower: Qt.darker(upper, 2)

        Picture {
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.px(12) }
            name: "drum"
            size: 96
        }
        Column {
            x: Theme.px(16)
            y: Theme.px(12)

            Label { text: operator.currentText; font.pixelSize: Theme.largeText; font.bold: true }
            Caption { text: "Thẻ điện thoại" }
        }
        Figure {
            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.px(16) }
            text: value.currentText
            font.pixelSize: Theme.hugeText
        }
    }
}
