import QtQuick
import QtQuick.Layouts
import Velmorrin

SettingRow {
    property alias name: dropdown.objectName

    Dropdown {
        id: dropdown
        Layout.fillWidth: true
    }
}
