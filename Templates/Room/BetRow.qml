import QtQuick
import TaiXiu

// The three columns of the bet list.
Well {
    id: row

    property color textColor: Theme.ivory
    readonly property alias player: playerLabel
    readonly property alias side: sideLabel
    readonly property alias stake: stakeLabel

    NameLabel {
        id: playerLabel

        anchors { left: parent.left; right: sideLabel.left; margins: Theme.px(16) }
        height: row.height
        color: row.textColor
    }
    Label { id: sideLabel; x: Theme.px(310); height: row.height; color: row.textColor }
    Figure {
        id: stakeLabel

        anchors { fill: parent; leftMargin: Theme.px(380); rightMargin: Theme.px(16) }
        horizontalAlignment: Text.AlignRight
        color: row.textColor
        font.pixelSize: Theme.bodyText
    }
}
