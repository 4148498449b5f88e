import QtQuick
import TaiXiu

// A dialog that waits, hidden, until it is needed, and ends with one of two answers.
Dialog {
    id: dialog

    readonly property alias accept: acceptButton
    readonly property alias decline: declineButton

    scale: 0
    visible: false

    Row {
        anchors { bottom: dialog.body.bottom; horizontalCenter: dialog.body.horizontalCenter }
        spacing: Theme.margin

        GameButton { id: declineButton; quiet: true }
        GameButton { id: acceptButton }
    }
}
