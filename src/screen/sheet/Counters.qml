import QtQuick
import Velmorrin

// The two small counters of a total's cell: on either side of the total where there is room, else under it.
Item {
    id: counters

    required property bool beside
    readonly property alias first: first
    readonly property alias second: second
    readonly property bool shown: first.visible || second.visible
    readonly property bool paired: first.visible && second.visible

    UiText {
        id: first
        x: 7
        y: counters.beside ? 0 : counters.height * 0.58
        width: counters.beside ? 44 : (counters.width - 14) / (counters.paired ? 2 : 1)
        height: counters.beside ? counters.height : counters.height * 0.34
        alignment: Qt.AlignHCenter
        fontSize: 17
        minFontSize: 11
        visible: false
    }
    UiText {
        id: second
        x: counters.width - width - 7
        y: first.y
        width: first.width
        height: first.height
        alignment: Qt.AlignHCenter
        fontSize: 17
        minFontSize: 11
        visible: false
    }
}
