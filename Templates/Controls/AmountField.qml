import QtQuick
import TaiXiu

// A field for money. The "0" of a new round gives way to the first digit typed.
Field {
    function selectZero() {
        if (activeFocus && text === "0")
            selectAll()
    }

    placeholderText: "Nhập số tiền"
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    onActiveFocusChanged: selectZero()
    onReleased: selectZero()
}
