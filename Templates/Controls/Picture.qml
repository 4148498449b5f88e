import QtQuick
import TaiXiu

// A drawing from Art/, rendered at the size at which it is shown, and only while it is shown.
Image {
    property string name
    property real size: 24 // its width, as a design length
    property real aspect: 1

    width: Theme.px(size)
    height: Theme.px(size / aspect)
    sourceSize.width: width
    source: visible && name ? `qrc:/TaiXiu/Art/${name}.svg` : ""
}
