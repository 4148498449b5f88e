import QtQuick
import TaiXiu

// Says that this is advertising.
Well {
    width: label.width + 2 * Theme.gap
    height: Theme.px(26)

    Caption { id: label; anchors.centerIn: parent; text: "Quảng cáo" }
}
