import QtQuick
import Platform.Scene
import TaiXiu

// A dialog that is created when it is asked for, and that its cross destroys.
Dialog {
    id: dialog

    property string closeScript: "CloseButton"

    CrossButton {
        anchors { top: dialog.card.top; right: dialog.card.right; margins: Theme.px(6) }

        Script { name: dialog.closeScript }
    }
}
