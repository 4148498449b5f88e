import QtQuick
import Platform.Scene
import TaiXiu

// The host's say in the next results. The script paints the chosen button red and the others white.
Row {
    scale: 0
    spacing: Theme.px(4)

    Script { name: "KetQuaControl"; fields: ({ tai: tai, random: random, xiu: xiu }) }

    component Choice: GameButton {
        property color imageColor: "white"

        width: Theme.px(88)
        upper: imageColor
        lower: Qt.darker(imageColor, 1.25)
        captionColor: imageColor.hslLightness > 0.75 ? Theme.ink : "white"
    }

    Choice { id: tai; text: "Ra Tài" }
    Choice { id: random; text: "Ngẫu nhiên"; width: Theme.px(118) }
    Choice { id: xiu; text: "Ra Xỉu" }
}
