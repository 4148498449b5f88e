import QtQuick
import Platform.Scene
import TaiXiu

// A side's board for the host, who is the bank and sees the real bets.
SideBoard {
    id: area

    Script {
        name: `${area.side}HostArea`
        fields: ({
            [`${area.side}TextHeader`]: area.header,
            [`XemDat${area.side}`]: showBets,
            nguoi: area.people,
            tien: area.money
        })
    }

    Caption {
        anchors { bottom: showBets.top; margins: Theme.px(26); horizontalCenter: parent.horizontalCenter }
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 1.15
        text: `Bạn đang cầm cái:\nra ${area.title} thì trả gấp đôi tổng cược`
    }
    GameButton {
        id: showBets

        anchors { bottom: parent.bottom; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: area.innerWidth
        height: Theme.px(52)
        text: `Xem ai đặt ${area.title}`
    }
}
