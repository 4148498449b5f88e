import QtQuick
import Platform.Scene
import TaiXiu

// A side's board for someone who bets: at the table, or as a room's guest.
SideBoard {
    id: area

    required property string script
    property bool startsOpen: true

    Script {
        name: area.script
        fields: ({
            [`${area.side}TextHeader`]: area.header,
            [`Dat${area.side}Button`]: bet,
            [`MinhDat${area.side}Text`]: ownStake.figure,
            StakeInput: stake,
            RandomTien: area.money,
            RandomNguoi: area.people
        })
    }

    Column {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { margins: area.padding; bottomMargin: Theme.gap }
        spacing: Theme.px(7)

        Tally {
            id: ownStake

            caption: "Bạn đã đặt"
            border.color: Theme.gold
            border.width: figure.text === "0" ? 0 : Theme.line
        }
        AmountField {
            id: stake

            width: parent.width
            height: Theme.px(48)
            enabled: area.startsOpen
            horizontalAlignment: TextInput.AlignHCenter
        }
        GameButton {
            id: bet

            width: parent.width
            height: Theme.px(52)
            enabled: area.startsOpen
            text: `Đặt ${area.title}`
            captionSize: Theme.largeText
        }
    }
}
