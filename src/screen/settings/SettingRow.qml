import QtQuick
import QtQuick.Layouts
import Velmorrin

// A caption at the left, and at the right a slot of the same width on every row, for the control.
UiItem {
    id: row

    default property alias content: slot.data
    property alias term: caption.term
    property real slotWidth: 300

    tag: "Setting Row"
    Layout.fillWidth: true
    implicitHeight: Math.max(60, caption.implicitHeight + 12)

    children: [
        Label {
            id: caption
            anchors { fill: parent; rightMargin: row.slotWidth + 16 }
            fontSize: 24
            wrap: true
        },
        RowLayout {
            id: slot
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: row.slotWidth
            spacing: 8
        }
    ]
}
