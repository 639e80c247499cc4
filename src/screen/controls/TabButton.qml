import QtQuick
import QtQuick.Layouts
import Velmorrin

// One tab of a strip, with an icon over its caption.
UiTab {
    id: tab

    property alias term: caption.term
    property alias drawing: icon.drawing

    label: caption
    Layout.fillWidth: true
    implicitWidth: 90
    implicitHeight: 84

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: PopupColors.field
        visible: tab.selected
    }
    PressGlow { area: tab }
    Icon {
        id: icon
        anchors { top: parent.top; topMargin: 9; horizontalCenter: parent.horizontalCenter }
        color: tab.selected ? PopupColors.accent : PopupColors.muted
    }
    Label {
        id: caption
        anchors { fill: parent; margins: 3; topMargin: 45; bottomMargin: 9 }
        alignment: Qt.AlignHCenter
        fontSize: 19
        minFontSize: 14
        weight: tab.selected ? Font.DemiBold : Font.Medium
    }
    Rectangle {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 36
        height: 4
        radius: 2
        color: PopupColors.accent
        visible: tab.selected
    }
}
