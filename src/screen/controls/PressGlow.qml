import QtQuick
import Velmorrin

// What a control shows while it is pressed.
Rectangle {
    required property UiPressArea area

    anchors.fill: parent
    radius: 14
    color: PopupColors.line
    visible: area.pressed
}
