import QtQuick
import QtQuick.Layouts
import Velmorrin

ToggleRow {
    required property string name

    objectName: name
    Layout.fillWidth: true
}
