pragma Singleton

import QtQuick

// The game's colours, sizes and fonts.
QtObject {
    // Layouts are drawn up for a window of this size; px() fits their lengths to the real one.
    readonly property size designSize: Qt.size(960, 540)
    property real unit: 1

    readonly property color lacquerLight: "#c8322a"
    readonly property color lacquer: "#8e1616"
    readonly property color lacquerDark: "#4a0a0d"
    readonly property color night: "#24060a"
    readonly property color goldLight: "#ffe9a3"
    readonly property color gold: "#f2c14e"
    readonly property color goldDark: "#b9801f"
    readonly property color feltLight: "#1b8a58"
    readonly property color felt: "#11683f"
    readonly property color feltDark: "#093d28"
    readonly property color indigoLight: "#2a62a8"
    readonly property color indigoDark: "#102850"
    readonly property color ivory: "#fff6e0"
    readonly property color ivoryDark: "#e6d3ad"
    readonly property color ink: "#3a1408"
    readonly property color inkFaint: "#8a7058"
    readonly property color ashLight: "#857b76"
    readonly property color ash: "#5c5451"
    readonly property color shade: "#59000000"
    readonly property color scrim: "#c4140305"
    readonly property color sheen: "#24ffffff"
    readonly property var adColors: ({
        tea: { upper: "#1f6f62", lower: "#0c3833", accent: "#ffc9dc" },
        lantern: { upper: "#43226e", lower: "#170d33", accent: "#ffcb66" },
        kite: { upper: "#1a6fb5", lower: "#0c3765", accent: "#fff08a" }
    })

    readonly property string fontFamily: "Roboto"
    readonly property int smallText: px(15)
    readonly property int bodyText: px(18)
    readonly property int largeText: px(23)
    readonly property int hugeText: px(36)

    readonly property int line: Math.max(2, px(2))
    readonly property int hairline: Math.max(1, px(1))
    readonly property int gap: px(10)
    readonly property int margin: px(20)
    readonly property int radius: px(12)
    readonly property int controlHeight: px(50)
    readonly property int bannerHeight: px(50)
    readonly property int footerWidth: px(936)
    readonly property int footerHeight: px(60)

    // A design length in whole pixels, so that edges stay sharp at any window size.
    function px(length: real): int {
        return Math.round(length * unit)
    }
}
