import QtQuick
import Platform.Scene
import TaiXiu

Grid {
    anchors.fill: parent
    columns: 3
    spacing: Theme.gap

    Script { name: "VatPhamContent" }

    ShopTile { text: "Cà phê phin"; price: "25.000"; picture: "item-coffee" }
    ShopTile { text: "Bánh chưng"; price: "80.000"; picture: "item-cake" }
    ShopTile { text: "Nón lá"; price: "150.000"; picture: "item-hat" }
    ShopTile { text: "Đèn ông sao"; price: "500.000"; picture: "item-star" }
    ShopTile { text: "Quạt lụa"; price: "2.000.000"; picture: "item-fan" }
    ShopTile { text: "Trống đồng"; price: "10.000.000"; picture: "item-drum" }
}
