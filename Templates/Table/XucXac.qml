import QtQuick
import Platform.Scene
import TaiXiu

// The three dice, on the plate that they are created in.
Item {
    anchors.fill: parent

    Script {
        name: "XucXacManager"
        fields: ({ a1: first, a2: second, a3: third, g1: first, g2: second, g3: third })
    }

    Die { id: first; x: Theme.px(88); y: Theme.px(42); roll: 8; step: 5 }
    Die { id: second; x: Theme.px(42); y: Theme.px(120); roll: -12; step: 4.3 }
    Die { id: third; x: Theme.px(134); y: Theme.px(120); roll: 18; step: 5.8 }
}
