import QtQuick
import QtQuick.Layouts
import Velmorrin

Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1 / Display.pixelsPerUnit
    color: PopupColors.line
}
