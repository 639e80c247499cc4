import QtQuick
import QtQuick.Layouts
import Velmorrin

// How things stand: an icon, one line, and a hint under it.
Rectangle {
    id: card

    property alias drawing: icon.drawing
    property alias hintTerm: hint.term
    readonly property alias headline: headline
    property bool isGood: false

    Layout.fillWidth: true
    implicitHeight: 226
    radius: 14
    color: "transparent"
    border { width: 2; color: isGood ? PopupColors.accent : PopupColors.line }

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 24 }
        spacing: 8

        Icon {
            id: icon
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 56
            implicitHeight: 56
            color: card.isGood ? PopupColors.accent : PopupColors.muted
        }
        Label {
            id: headline
            Layout.fillWidth: true
            alignment: Qt.AlignHCenter
        }
        Caption {
            id: hint
            Layout.fillWidth: true
            alignment: Qt.AlignHCenter
            weight: Font.Normal
            wrap: true
        }
    }
}
