import QtQuick
import TaiXiu

// A caption above the control that is put in it.
Column {
    property alias caption: label.text

    width: parent.width
    spacing: Theme.px(4)

    Caption { id: label }
}
