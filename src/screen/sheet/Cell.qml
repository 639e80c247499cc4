pragma ComponentBehavior: Bound
import QtQuick
import Velmorrin

// A score, a sum or a row label.
CellView {
    id: cell

    property bool isLabel: false
    // The row names of one column share a size.
    property UiSizeGroup sizeGroup: null
    // What the value leaves free for the counters.
    property real sideRoom: 0
    property real footRoom: 0

    readonly property real labelSize: Math.min(25, width / 6.4, height * 0.64)
    // An upper sum with its distance to par is long, and gets one size for the whole row.
    readonly property real valueSize: Math.min(33, height * 0.76, value.text.includes("(") ? width / 4.9 : width)

    image: ground
    label: value
    marker: piece

    UiImage {
        id: ground
        width: cell.width
        height: cell.height
    }
    UiImage {
        id: piece
        width: cell.width
        height: cell.height
        visible: false
    }
    UiText {
        id: value
        x: 7 + cell.sideRoom
        y: 1
        width: cell.width - 2 * x
        height: cell.height - 3 - cell.footRoom
        alignment: Qt.AlignHCenter
        wrap: cell.isLabel
        sizeGroup: cell.sizeGroup
        fontSize: cell.largeFontSize || (cell.isLabel ? cell.labelSize : cell.valueSize)
        minFontSize: cell.isLabel ? 11 : 13
        weight: cell.isSum ? Font.Bold : cell.isLabel ? Font.Medium : Font.DemiBold
    }
    Repeater {
        model: cell.suggested ? 1 : 0

        Rectangle {
            x: (cell.width - width) / 2
            y: (cell.height - height) / 2
            width: Math.min(cell.width - 18, 96)
            height: cell.height * 0.74
            radius: height / 2
            color: "#e8ffffff"

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: cell.suggestionColor
                border { width: 2; color: Qt.darker(cell.suggestionColor, 1.6) }
            }
            UiText {
                anchors.fill: parent
                text: cell.suggestionText
                alignment: Qt.AlignHCenter
                color: "#16201a"
                weight: Font.Bold
            }
        }
    }
}
