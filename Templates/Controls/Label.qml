import QtQuick
import TaiXiu

// All text in the game. Names come from other players, so it is never read as markup.
Text {
    textFormat: Text.PlainText
    color: Theme.ivory
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodyText
    verticalAlignment: Text.AlignVCenter
}
