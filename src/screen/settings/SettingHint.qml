import QtQuick
import QtQuick.Layouts
import Velmorrin

Caption {
    Layout.fillWidth: true
    Layout.topMargin: 2
    Layout.bottomMargin: 6
    fontSize: 20
    wrap: true
}
