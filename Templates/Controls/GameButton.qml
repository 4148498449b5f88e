import QtQuick
import TaiXiu

// A raised button that sinks when pressed: gold for the main action, red for a quiet one.
BareButton {
    id: button

    property bool quiet: false
    property string picture
    property color upper: quiet ? Theme.lacquerLight : Theme.goldLight
    property color lower: quiet ? Theme.lacquer : Qt.darker(Theme.gold, 1.08)
    property color captionColor: quiet ? Theme.ivory : Theme.ink
    property int captionSize: Theme.bodyText

    implicitWidth: Theme.px(170)
    implicitHeight: Theme.controlHeight

    background: Rectangle {
        radius: Theme.radius
        color: Theme.shade

        Plaque {
            readonly property real brightness: button.down ? 0.88 : button.hovered ? 1.08 : 1

            y: button.down ? Theme.px(3) : 0
            width: parent.width
            height: parent.height - Theme.px(4)
            upper: button.enabled ? Qt.lighter(button.upper, brightness) : Theme.ashLight
            lower: button.enabled ? Qt.lighter(button.lower, brightness) : Theme.ash
            border.color: !button.enabled ? Theme.ashLight : button.quiet ? Theme.gold : Theme.goldLight

            Row {
                anchors.centerIn: parent
                spacing: Theme.px(8)
                opacity: button.enabled ? 1 : 0.55

                Picture {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: name !== ""
                    name: button.picture
                    size: 26
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: button.text
                    color: button.enabled ? button.captionColor : Theme.ivory
                    font.pixelSize: button.captionSize
                    font.bold: true
                }
            }
        }
    }
}
