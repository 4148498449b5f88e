import QtQuick
import Platform.Scene
import TaiXiu

// Tells the player something, in the banner's strip.
Plaque {
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: Theme.bannerHeight
    scale: 0
    radius: 0
    upper: Theme.ivory
    lower: Theme.goldLight

    Script { name: "SnackBar"; fields: ({ messageText: message }) }

    Blocker {}

    Label {
        id: message

        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        horizontalAlignment: Text.AlignHCenter
        color: Theme.ink
        font.bold: true
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
