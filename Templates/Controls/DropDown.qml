pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import TaiXiu

// A choice among a few texts.
T.ComboBox {
    id: box

    readonly property int optionHeight: Theme.px(34)

    // The list floats above the whole scene, so it has to give way when an ad takes the focus.
    readonly property Item focusedItem: Window.activeFocusItem
    onFocusedItemChanged: popup.close()

    implicitHeight: Theme.controlHeight
    focusPolicy: Qt.NoFocus
    hoverEnabled: true

    background: Rectangle {
        radius: Theme.radius
        color: box.down ? Theme.goldLight : Theme.ivory
        border.color: Theme.goldDark
        border.width: Theme.hairline
    }
    contentItem: Label {
        leftPadding: Theme.px(14)
        text: box.displayText
        color: Theme.ink
        font.bold: true
    }
    indicator: Picture {
        anchors { right: box.right; rightMargin: Theme.px(14); verticalCenter: box.verticalCenter }
        name: "chevron"
        size: 18
    }
    delegate: T.ItemDelegate {
        id: option

        required property int index
        required property string modelData

        width: box.popup.availableWidth
        height: box.optionHeight
        highlighted: box.highlightedIndex === index
        focusPolicy: Qt.NoFocus
        hoverEnabled: true
        background: Rectangle {
            radius: Theme.px(8)
            color: option.highlighted ? Theme.gold : "transparent"
        }
        contentItem: Label {
            leftPadding: Theme.gap
            text: option.modelData
            color: option.highlighted ? Theme.ink : Theme.ivory
            font.bold: box.currentIndex === option.index
        }
    }
    popup: T.Popup {
        x: -Theme.gap
        y: -height // above the box, so that a double tap neither picks an option nor presses a button below
        width: box.width + 2 * Theme.gap
        height: box.count * box.optionHeight + 2 * padding
        padding: Theme.px(4)
        modal: true // the tap that dismisses it does nothing else
        dim: false
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside // on the box too
        background: Plaque { upper: Theme.night; lower: Theme.night }
        contentItem: ListView {
            interactive: false
            model: box.popup.visible ? box.delegateModel : null
        }
    }
}
