import QtQuick
import TaiXiu

// A small picture beside a heading and a sentence or two.
Well {
    property alias picture: icon.name
    property alias heading: headingLabel.text
    property alias text: textLabel.text

    Picture { id: icon; x: Theme.px(14); anchors.verticalCenter: parent.verticalCenter; size: 44 }

    Column {
        anchors { left: icon.right; right: parent.right; margins: Theme.px(14) }
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.px(3)

        Label { id: headingLabel; color: Theme.goldLight; font.bold: true }
        Label { id: textLabel; width: parent.width; wrapMode: Text.Wrap }
    }
}
