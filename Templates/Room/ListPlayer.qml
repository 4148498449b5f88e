import QtQuick
import Platform.Scene
import TaiXiu

// Who has bet how much on one side.
ClosableDialog {
    id: dialog

    closeScript: "CloseListButton"
    cardSize: Qt.size(620, 330)

    Script { name: "ListPlayer"; fields: ({ Content: rows, headertext: dialog.header }) }

    BetRow {
        id: headings

        anchors { top: dialog.body.top; left: dialog.body.left }
        width: dialog.body.width
        height: Theme.px(24)
        color: "transparent"
        textColor: Theme.gold
        player.text: "Người chơi"
        side.text: "Cửa"
        stake.text: "Tiền cược"
    }

    Flickable {
        anchors { fill: dialog.body; topMargin: headings.height + Theme.gap }
        contentHeight: rows.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column { id: rows; width: dialog.body.width; spacing: Theme.px(6) }
    }

    Label {
        anchors.centerIn: dialog.body
        visible: rows.children.length === 0
        text: "Chưa có ai đặt cửa này"
        color: Theme.ivoryDark
    }
}
