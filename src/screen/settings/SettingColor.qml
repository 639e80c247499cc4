import QtQuick
import QtQuick.Layouts
import Velmorrin

// A button that shows one of the personal colours.
SettingRow {
    property alias name: button.objectName

    UiButton {
        id: button
        Layout.fillWidth: true
        implicitHeight: 56
        image: swatch

        Rectangle {
            anchors.fill: parent
            radius: 14
            color: PopupColors.field
        }
        PressGlow { area: button }
        UiImage {
            id: swatch
            anchors { fill: parent; margins: 10; rightMargin: 52 }
            radius: 8
        }
        Rectangle {
            anchors.fill: swatch
            radius: 8
            color: "transparent"
            border { width: 1.5; color: PopupColors.line }
        }
        Icon {
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            width: 28
            height: 28
            drawing: "next"
            color: PopupColors.muted
        }
    }
}
