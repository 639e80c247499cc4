import QtQuick
import QtQuick.Layouts
import Velmorrin

// A slider, with its value in figures.
SettingRow {
    property alias name: slider.objectName
    property alias from: slider.from
    property alias to: slider.to

    SliderBar {
        id: slider
        Layout.fillWidth: true
        Layout.leftMargin: -14
    }
    Label {
        Layout.preferredWidth: 48
        Layout.preferredHeight: 56
        text: slider.value
        alignment: Qt.AlignRight
        fontSize: 24
        weight: Font.DemiBold
    }
}
