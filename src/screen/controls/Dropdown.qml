pragma ComponentBehavior: Bound
import QtQuick
import Velmorrin

UiDropdown {
    id: control

    implicitWidth: 240
    implicitHeight: 56
    opacity: interactable ? 1 : 0.4

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: PopupColors.field
        border { width: control.open ? 2 : 0; color: PopupColors.accent }
    }
    PressGlow { area: control }
    Label {
        anchors { fill: parent; leftMargin: 18; rightMargin: 46 }
        text: control.caption
        fontSize: 24
        minFontSize: 15
    }
    Icon {
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        width: 28
        height: 28
        drawing: "down"
        color: PopupColors.muted
    }
    Repeater {
        model: control.open ? 1 : 0

        DropdownList { dropdown: control }
    }
}
