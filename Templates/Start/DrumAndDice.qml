import QtQuick
import TaiXiu

// The start screen's picture: three dice and some coins on the face of a bronze drum.
Picture {
    name: "drum"
    size: 420

    Picture { x: Theme.px(28); y: Theme.px(322); name: "coin"; size: 64 }
    Picture { x: Theme.px(76); y: Theme.px(358); name: "coin"; size: 48 }
    Picture { x: Theme.px(334); y: Theme.px(44); name: "coin"; size: 48 }

    component BigDie: DieView {
        width: Theme.px(190)
        height: width
    }

    BigDie { x: Theme.px(112); y: Theme.px(44); angles: Qt.vector3d(0, 252, 0); roll: 16 }
    BigDie { x: Theme.px(38); y: Theme.px(168); angles: Qt.vector3d(168, -10, 0); roll: -18 }
    BigDie { x: Theme.px(192); y: Theme.px(176); angles: Qt.vector3d(0, 72, 0); roll: 34 }
}
