import QtQuick
import QtQuick.Layouts
import Velmorrin

// The foot of a dialog whose changes show at once: take them back, or keep them.
RowLayout {
    readonly property alias cancel: cancel
    readonly property alias save: save

    Layout.fillHeight: false
    Layout.topMargin: 4
    spacing: 16

    PushButton { id: cancel; term: "Picker_Cancel"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
    PushButton { id: save; term: "Picker_Save"; primary: true; Layout.fillWidth: true; Layout.preferredWidth: 1 }
}
