import QtQuick
import TaiXiu

AdSurface {
    id: ad

    readonly property alias headline: headlineLabel
    readonly property alias body: bodyLabel

    AdMark { x: Theme.gap; anchors.verticalCenter: parent.verticalCenter }

    Row {
        anchors.centerIn: parent
        spacing: Theme.gap

        Picture { anchors.verticalCenter: parent.verticalCenter; name: ad.art; size: 44 }

        Column {
            anchors.verticalCenter: parent.verticalCenter

            Label { id: headlineLabel; color: ad.colors.accent; font.bold: true }
            Caption { id: bodyLabel; width: Math.min(implicitWidth, Theme.px(660)); elide: Text.ElideRight }
        }
    }
}
