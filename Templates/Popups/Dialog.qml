import QtQuick
import TaiXiu

// A titled card over a dimmed screen. What it holds is anchored to `body`, and stays a direct child of
// the dialog, where the scripts look for it.
Rectangle {
    id: dialog

    property alias title: titleLabel.text
    property size cardSize: Qt.size(480, 260) // in design lengths
    readonly property alias header: titleLabel
    readonly property alias card: cardPlaque
    readonly property alias body: bodyArea

    function raise() {
        z = 1 + Math.max(...Array.from(parent?.children ?? [], sibling => sibling.z), 0)
    }

    anchors.fill: parent
    color: Theme.scrim
    Component.onCompleted: raise()

    Blocker {}

    Plaque {
        id: cardPlaque

        anchors.centerIn: parent
        width: Theme.px(dialog.cardSize.width)
        height: Theme.px(dialog.cardSize.height)
        radius: Theme.px(20)

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            height: rule.y
            spacing: Theme.gap

            Cloud { anchors.verticalCenter: parent.verticalCenter }
            Label {
                id: titleLabel

                height: parent.height
                color: Theme.goldLight
                font.pixelSize: Theme.largeText
                font.bold: true
            }
            Cloud { anchors.verticalCenter: parent.verticalCenter; mirror: true }
        }
        Rectangle {
            id: rule

            anchors { left: parent.left; right: parent.right; margins: Theme.margin }
            y: Theme.px(56)
            height: Theme.hairline
            color: Theme.goldDark
        }
    }

    Item {
        id: bodyArea

        anchors { fill: cardPlaque; margins: Theme.margin; topMargin: Theme.px(72) }
    }
}
