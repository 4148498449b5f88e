import QtQuick
import Platform.Scene
import TaiXiu

// An item for sale. The script reads its name and price from the labels "Text" and "Price".
BareButton {
    id: tile

    property alias picture: drawing.name
    property alias price: priceLabel.text

    width: Theme.px(190)
    height: Theme.px(149)

    background: Well {
        color: tile.down ? Theme.lacquerLight : Theme.shade
        border.color: tile.hovered ? Theme.goldLight : Theme.goldDark
        border.width: Theme.hairline
    }

    Script { name: "ShopItem" }

    Picture { id: drawing; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.px(4); size: 84 }
    Label {
        objectName: "Text"
        anchors { top: drawing.bottom; horizontalCenter: parent.horizontalCenter }
        text: tile.text
    }
    Pill {
        anchors { bottom: parent.bottom; margins: Theme.px(7); horizontalCenter: parent.horizontalCenter }
        width: Theme.px(150)
        height: Theme.px(28)

        Picture { x: Theme.px(3); anchors.verticalCenter: parent.verticalCenter; name: "coin"; size: 22 }
        Figure {
            id: priceLabel

            objectName: "Price"
            anchors { centerIn: parent; horizontalCenterOffset: Theme.px(8) }
            font.pixelSize: Theme.bodyText
        }
    }
}
