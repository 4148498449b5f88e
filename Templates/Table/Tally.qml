import QtQuick
import TaiXiu

// A number beside what it counts.
Well {
    property alias caption: captionLabel.text
    readonly property alias figure: figureLabel

    width: parent.width
    height: Theme.px(30)
    radius: Theme.px(8)

    Caption { id: captionLabel; x: Theme.gap; height: parent.height }
    Figure {
        id: figureLabel

        anchors { left: captionLabel.right; right: parent.right; margins: Theme.gap }
        height: parent.height
        horizontalAlignment: Text.AlignRight
        text: "0"
        color: Theme.ivory
        font.pixelSize: Theme.bodyText
    }
}
