import QtQuick
import QtQuick.Templates as T
import TaiXiu

// A line to type in.
T.TextField {
    id: field

    implicitHeight: Theme.controlHeight
    leftPadding: Theme.px(14)
    rightPadding: leftPadding
    verticalAlignment: TextInput.AlignVCenter
    color: enabled ? Theme.ink : Theme.ivoryDark
    selectionColor: Theme.lacquerLight
    selectedTextColor: Theme.ivory
    selectByMouse: true
    activeFocusOnTab: false // the Tab key would also reach fields that a pop-up covers
    font.family: Theme.fontFamily
    font.pixelSize: Theme.largeText
    font.bold: true

    background: Rectangle {
        radius: Theme.radius
        color: field.enabled ? Theme.ivory : Theme.shade
        border.color: field.activeFocus ? Theme.gold : field.enabled ? Theme.goldDark : Theme.ashLight
        border.width: field.activeFocus ? Theme.px(3) : Theme.hairline

        Label {
            anchors.fill: parent
            leftPadding: field.leftPadding
            rightPadding: field.rightPadding
            horizontalAlignment: field.horizontalAlignment
            visible: field.length === 0 && field.preeditText === ""
            text: field.placeholderText
            color: field.enabled ? Theme.inkFaint : Theme.ashLight
        }
    }
}
