import QtQuick
import Platform.Scene

// The round that a room's devices share. There is nothing to see.
Item {
    Script { name: "NetCountManager" }
    Script { name: "TaiXiuHostPanel" }
}
