import QtQuick
import Velmorrin

UiImage {
    implicitWidth: 34
    implicitHeight: 34
    color: PopupColors.text
}
