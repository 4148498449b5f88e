import QtQuick
import TaiXiu

// A player's name, which may be of any length and hold line breaks: always one line.
Label {
    maximumLineCount: 1
    wrapMode: Text.WrapAnywhere
    elide: Text.ElideRight
    horizontalAlignment: Text.AlignLeft
    clip: true // accents can be piled up without end
}
