import QtQuick
import QtQuick.Layouts
import Velmorrin

// The multiplier of one sheet column, under the column's number.
Item {
    id: choice

    required property int column

    Layout.fillWidth: true
    implicitHeight: 100

    Row {
        x: 4
        spacing: 6

        Caption { height: 34; fontSize: 20; term: "History_Column" }
        Caption { height: 34; fontSize: 20; text: choice.column }
    }
    Dropdown {
        objectName: "ColumnMultiplierDropdown" + choice.column
        y: 36
        width: parent.width
    }
}
