import QtQuick
import QtQuick.Layouts
import Velmorrin

// Rows that code makes from `rowTemplate`, one under the other. A row sets Layout.fillWidth and its implicitHeight.
UiList {
    property alias spacing: rows.spacing

    Layout.fillWidth: true
    container: rows
    implicitHeight: rows.implicitHeight

    ColumnLayout {
        id: rows
        width: parent.width
        spacing: 8
    }
}
