import QtQuick
import TaiXiu

// A shop page with something to look at on the left and a form on the right.
Well {
    property alias controls: form.data
    readonly property alias showcase: showcaseArea
    readonly property alias confirm: confirmButton

    anchors.fill: parent

    Item {
        id: showcaseArea

        anchors { top: parent.top; bottom: parent.bottom; left: parent.left; right: form.left }
    }
    Column {
        id: form

        anchors { top: parent.top; right: parent.right; margins: Theme.margin }
        width: Theme.px(270)
        spacing: Theme.margin
    }
    GameButton {
        id: confirmButton

        anchors { bottom: parent.bottom; right: parent.right; margins: Theme.margin }
        width: form.width
        height: Theme.px(56)
    }
}
