import QtQuick
import TaiXiu

// Small print: says what a number or a control is.
Label {
    color: Theme.ivoryDark
    font.pixelSize: Theme.smallText
}
