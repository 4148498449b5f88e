import QtQuick

Window {
    width: 960
    height: 540
    visible: true

    Text { anchors.centerIn: parent; font.family: "Roboto"; text: "Tài Xỉu" }
}
