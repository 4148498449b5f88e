import QtQuick
import TaiXiu

// An ad that can be tapped, in the colours that go with its picture.
BareButton {
    id: ad

    property string picture // "tea", "lantern" or "kite"
    readonly property string art: picture ? `ad-${picture}` : ""
    readonly property var colors: Theme.adColors[picture] ?? Theme.adColors.tea

    wheelEnabled: true

    background: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0; color: ad.colors.upper }
            GradientStop { position: 1; color: ad.colors.lower }
        }
    }
}
