import QtQuick
import Platform.Scene
import TaiXiu

// The strip under the felt. It draws nothing, so that a room's players are seen through it.
Item {
    width: Theme.footerWidth
    height: Theme.footerHeight

    Script { name: "BottomScript" }
}
