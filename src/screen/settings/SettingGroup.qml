import QtQuick
import QtQuick.Layouts
import Velmorrin

// Rows that belong together, under a heading when it has a term.
UiItem {
    id: group

    default property alias rows: column.data
    property string term
    property alias name: group.objectName

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight

    children: ColumnLayout {
        id: column
        width: group.width
        spacing: 4

        RowLayout {
            Layout.topMargin: 14
            spacing: 14
            visible: group.term !== ""

            UiText {
                Layout.preferredHeight: 40
                term: group.term
                color: PopupColors.accent
                fontSize: 22
                weight: Font.Bold
            }
            Divider {}
        }
    }
}
