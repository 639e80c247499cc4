import QtQuick
import QtQuick.Layouts
import Velmorrin

// One cell of a statistics table. Cells share their row's width in proportion to `share`.
Label {
    required property bool isHeader
    required property real share

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: share
    alignment: Qt.AlignHCenter
    fontSize: isHeader ? 18 : 22
    minFontSize: 14
    wrap: isHeader
    weight: isHeader ? Font.Bold : Font.Medium
}
