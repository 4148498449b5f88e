import QtQuick
import Platform.Scene
import TaiXiu

// The way out, the player's name and balance, and the buttons that open pop-ups.
Rectangle {
    id: bar

    required property Item popups
    readonly property alias nameButton: playerName
    readonly property alias adButton: watchAd

    height: Theme.px(62)
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.night }
        GradientStop { position: 1; color: Theme.lacquerDark }
    }

    Rectangle { anchors.bottom: parent.bottom; width: bar.width; height: Theme.line; color: Theme.goldDark }

    Row {
        x: Theme.px(4)
        spacing: Theme.gap

        TopBarButton { id: leave; text: "Rời bàn"; picture: "exit" }
        NameButton { id: playerName; anchors.verticalCenter: parent.verticalCenter }
        Balance { anchors.verticalCenter: parent.verticalCenter }
    }

    // The script finds the screen that it is to leave two levels above this row.
    Row {
        anchors { right: parent.right; rightMargin: Theme.px(4) }

        Script {
            name: "TopControlScript"
            fields: ({
                LuatChoi: rules,
                GioiThieu: intro,
                VideoAd: watchAd,
                Shop: shop,
                Swich: leave,
                LuatChoiTemplate: "RulesPanel",
                GioiThieuTemplate: "IntroPanel",
                ShopPanel: "ShopWindow",
                canvas: bar.popups
            })
        }

        TopBarButton { id: rules; text: "Luật chơi"; picture: "book" }
        TopBarButton { id: intro; text: "Giới thiệu"; picture: "info" }
        TopBarButton { id: watchAd; text: "Nhận thưởng"; picture: "video"; width: Theme.px(104) }
        TopBarButton { id: shop; text: "Cửa hàng"; picture: "stall" }
    }
}
