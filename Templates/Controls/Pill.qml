import QtQuick
import TaiXiu

// A dark tag with round ends and a thin gold rim.
Rectangle {
    radius: height / 2
    color: Theme.night
    border.color: Theme.goldDark
    border.width: Theme.hairline
}
