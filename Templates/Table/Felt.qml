import QtQuick
import TaiXiu

// The table top: green cloth in a gold rim.
Plaque {
    radius: Theme.px(32)
    upper: Theme.feltLight
    lower: Theme.feltDark
    border.color: Theme.goldDark
    border.width: Theme.px(4)
}
