import QtQuick
import QtQuick.Layouts
import Velmorrin

// The ground and frame of one row in a list or a table, for `PopupHelper::SkinEntry` to dress.
UiImage {
    property alias framed: frame.visible

    Layout.fillWidth: true
    color: PopupColors.field

    UiImage {
        id: frame
        tag: "Frame"
        anchors.fill: parent
        color: "transparent"
    }
}
