import QtQuick
import Velmorrin

// A button that is nothing but an icon; `image` is that icon.
UiButton {
    id: button

    property alias drawing: icon.drawing
    property bool filled: false

    image: icon
    implicitWidth: 56
    implicitHeight: 56
    opacity: interactable ? 1 : 0.4

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: PopupColors.field
        visible: button.filled
    }
    PressGlow { area: button }
    Icon {
        id: icon
        anchors.centerIn: parent
    }
}
