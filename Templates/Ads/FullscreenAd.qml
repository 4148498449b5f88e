import QtQuick
import TaiXiu

AdSurface {
    id: ad

    readonly property alias headline: headlineLabel
    readonly property alias body: bodyLabel
    readonly property alias countdown: countdownLabel
    readonly property alias close: closeButton

    AdMark { x: Theme.margin; anchors.verticalCenter: closeButton.verticalCenter }

    Row {
        anchors.centerIn: parent
        spacing: Theme.px(48)

        Picture { anchors.verticalCenter: parent.verticalCenter; name: ad.art; size: 360 }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.px(400)
            spacing: Theme.margin

            Label {
                id: headlineLabel

                width: parent.width
                color: ad.colors.accent
                font.pixelSize: Theme.hugeText
                font.bold: true
                wrapMode: Text.Wrap
            }
            Rectangle { width: Theme.px(72); height: Theme.px(4); color: ad.colors.accent }
            Label {
                id: bodyLabel

                width: parent.width
                font.pixelSize: Theme.largeText
                lineHeight: 1.15
                wrapMode: Text.Wrap
            }
        }
    }

    Pill {
        anchors { right: closeButton.left; margins: Theme.gap; verticalCenter: closeButton.verticalCenter }
        width: countdownLabel.width + 2 * Theme.margin
        height: Theme.px(38)
        visible: countdownLabel.text !== ""

        Label { id: countdownLabel; anchors.centerIn: parent }
    }

    CrossButton { id: closeButton; anchors { top: parent.top; right: parent.right; margins: Theme.margin } }
}
