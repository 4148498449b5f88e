import QtQuick
import Platform.Scene
import TaiXiu

// The ways to begin.
Item {
    id: panel

    Script {
        name: "WelcomePanelScript"
        fields: ({
            SinglePlay: singlePlay,
            Host: host,
            Join: join,
            WatchAd: watchAd,
            SinglePlayerTemplate: "SinglePlayerCanvas"
        })
    }

    Column {
        width: panel.width
        spacing: Theme.px(12)

        GameButton {
            id: singlePlay

            width: parent.width
            height: Theme.px(66)
            text: "Chơi một mình"
            captionSize: Theme.largeText
        }
        Row {
            spacing: Theme.gap

            GameButton { id: host; text: "Tạo phòng"; picture: "house"; quiet: true }
            GameButton { id: join; text: "Vào phòng"; picture: "people"; quiet: true }
        }
        GameButton {
            id: watchAd

            width: parent.width
            text: "Xem quảng cáo nhận thưởng"
            picture: "video"
            quiet: true
            upper: Theme.feltLight
            lower: Theme.feltDark
        }
        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Trò chơi giải trí, không dùng tiền thật"
        }
    }
}
