import QtQuick
import Velmorrin

// A caption with a switch at its right; all of the row takes the press.
UiToggle {
    id: toggle

    property alias term: caption.term

    label: caption
    implicitWidth: 300
    implicitHeight: Math.max(60, caption.implicitHeight + 12)
    opacity: interactable ? 1 : 0.4

    Label {
        id: caption
        anchors { left: parent.left; right: track.left; rightMargin: 16; top: parent.top; bottom: parent.bottom }
        fontSize: 24
        wrap: true
    }
    Rectangle {
        id: track
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 72
        height: 40
        radius: 20
        color: toggle.isOn ? PopupColors.accent : PopupColors.line

        Rectangle {
            x: toggle.isOn ? parent.width - width - 5 : 5
            y: 5
            width: toggle.pressed ? 38 : 30
            height: 30
            radius: 15
            color: toggle.isOn ? PopupColors.accentText : PopupColors.muted
        }
    }
}
