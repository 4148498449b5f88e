import QtQuick
import Platform.Scene
import TaiXiu

// Three ways to spend play money, one a tab.
ClosableDialog {
    id: shop

    title: "CỬA HÀNG"
    cardSize: Qt.size(820, 400)

    Script { name: "ShopPanel" }
    Script { name: "TabControls"; fields: ({ TheDt: cardTab, ChuyenKhoan: transferTab, VatPham: itemsTab }) }

    component Tab: GameButton {
        required property Item page

        width: Theme.px(170)
        height: Theme.px(60)
        quiet: page.scale === 0
    }

    Column {
        id: tabs

        anchors { top: shop.body.top; left: shop.body.left }
        spacing: Theme.gap

        Tab { id: cardTab; text: "Thẻ điện thoại"; page: cardPage }
        Tab { id: transferTab; text: "Chuyển khoản"; page: transferPage }
        Tab { id: itemsTab; text: "Vật phẩm"; page: itemsPage }
    }

    Caption {
        anchors { left: tabs.left; right: tabs.right; bottom: shop.body.bottom }
        horizontalAlignment: Text.AlignHCenter
        text: "Mua cho vui thôi: cửa hàng chỉ trừ tiền chơi, không giao hàng thật."
        wrapMode: Text.Wrap
    }

    Item {
        anchors { fill: shop.body; leftMargin: tabs.width + Theme.margin }

        PhoneCardPage { id: cardPage }
        TransferPage { id: transferPage; scale: 0; visible: false }
        ItemsPage { id: itemsPage; scale: 0; visible: false }
    }
}
