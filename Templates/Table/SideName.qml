import QtQuick
import TaiXiu

// "TÀI" or "XỈU" in gold letters.
Picture {
    required property string side // "Tai" or "Xiu"

    name: `word-${side.toLowerCase()}`
    aspect: 1.75
}
