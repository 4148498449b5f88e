import QtQuick
import TaiXiu

// A number that matters. A long one shrinks before any digit is cut.
Label {
    color: Theme.goldLight
    font.pixelSize: Theme.largeText
    font.bold: true
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Theme.px(12)
    elide: Text.ElideRight
}
