import QtQuick
import Platform.Scene
import TaiXiu

// The table for one player.
GameScreen {
    id: screen

    Script { name: "SinglePlayerCanvas"; fields: ({ xx: plate.dice, xxTemplate: "XucXac" }) }

    Row {
        anchors.centerIn: screen.felt

        BetArea { side: "Tai"; script: "TaiAreaScript" }
        Plate { id: plate; clockScript: "CountDownScript" }
        BetArea { side: "Xiu"; script: "XiuAreaScript" }
    }

    Pill {
        anchors.centerIn: screen.footer
        width: screen.footer.width
        height: Theme.px(42)

        Row {
            anchors.centerIn: parent
            spacing: Math.floor(3 * Theme.unit)

            Script { name: "HistoryLoad" }
        }
    }
}
