import QtQuick
import TaiXiu

// What the table and the room share: the top bar, the felt, a footer under it, and the pop-ups.
// A screen anchors its own things to `felt` and `footer`; pop-ups stay in front of them.
Item {
    readonly property alias felt: feltArea
    readonly property alias footer: footerArea
    readonly property alias popups: popupHolder

    anchors.fill: parent

    Felt {
        id: feltArea

        anchors { top: topBar.bottom; bottom: footerArea.top; left: parent.left; right: parent.right }
        anchors { margins: Theme.px(8); bottomMargin: 0 }
    }

    Footer {
        id: footerArea

        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
    }

    TopBar {
        id: topBar

        width: parent.width
        popups: popupHolder
        // Either dialog may be open already, under a later pop-up.
        nameButton.onClicked: nameDialog.raise()
        adButton.onClicked: adDialog.raise()
    }

    Item {
        id: popupHolder

        anchors { fill: parent; topMargin: topBar.height }
        z: 1

        NameDialog { id: nameDialog }
        WatchAdDialog { id: adDialog }
    }
}
