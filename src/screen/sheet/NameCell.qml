import QtQuick
import Velmorrin

// The top of a column: a player's name with its badges, or a header column's button.
CellView {
    id: cell

    required property bool isHeader
    readonly property alias field: input
    readonly property alias icon: icon
    readonly property alias diceBadge: dice
    readonly property alias computerBadge: computer

    image: ground
    marker: piece

    UiImage {
        id: ground
        anchors.fill: parent
    }
    UiImage {
        id: piece
        anchors.fill: parent
        visible: false
    }
    UiImage {
        id: icon
        anchors.centerIn: parent
        width: 42
        height: 42
        opacity: cell.pressed ? 0.5 : 1
        visible: cell.isHeader
    }

    Row {
        id: badges

        readonly property bool shown: dice.visible || computer.visible
        readonly property bool above: cell.width < 170 && cell.height > 70

        x: above ? (cell.width - width) / 2 : 8
        y: above ? 6 : (cell.height - height) / 2
        spacing: 3

        UiImage { id: computer; width: 26; height: 26; visible: false }
        UiImage { id: dice; width: 26; height: 26; drawing: "die"; visible: false }
    }

    UiInputField {
        id: input
        anchors {
            fill: parent
            margins: 6
            leftMargin: badges.shown && !badges.above ? badges.width + 11 : 6
            topMargin: badges.shown && badges.above ? 30 : 4
        }
        label: name
        placeholder: hint
        editsOnClick: false
        enabled: editing
        visible: !cell.isHeader

        UiText {
            id: name
            anchors.fill: parent
            text: input.text
            alignment: Qt.AlignHCenter
            fontSize: cell.largeFontSize || 25
            minFontSize: 13
            weight: Font.Bold
            wrap: text.includes(" ")
            visible: !input.editing
        }
        UiText {
            id: hint
            anchors.fill: parent
            term: "Placeholder_Name"
            alignment: Qt.AlignHCenter
            fontSize: name.fontSize
            weight: Font.Normal
            visible: input.text === "" && !input.editing
        }
        TextEditor {
            anchors.fill: parent
            field: input
        }
    }
}
