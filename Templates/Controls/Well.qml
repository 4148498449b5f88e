import QtQuick
import TaiXiu

// A dark hollow that sets off what is written in it.
Rectangle {
    radius: Math.min(Theme.radius, height / 2)
    color: Theme.shade
}
