import QtQuick
import QtQuick.Layouts
import Velmorrin

// One line of the menu. One that a joined device may not use is dimmed.
UiButton {
    id: entry

    property alias drawing: icon.drawing
    property alias term: caption.term

    image: icon
    label: caption
    implicitHeight: Display.landscape ? 62 : 78
    Layout.fillWidth: true

    PressGlow { area: entry }
    Icon {
        id: icon
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        color: PopupColors.accent
        opacity: entry.interactable ? 1 : 0.3
    }
    Label {
        id: caption
        anchors { fill: parent; leftMargin: 74; rightMargin: 12 }
        fontSize: 28
        opacity: entry.interactable ? 1 : 0.5
    }
}
