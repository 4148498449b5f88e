import QtQuick
import QtQuick.Templates as T

// A button with no looks yet. It never holds the focus, so no key can press it.
T.Button {
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
}
