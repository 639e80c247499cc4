import QtQuick
import Velmorrin

// A secondary text in a popup: a hint, a unit, a column heading.
UiText {
    color: PopupColors.muted
    fontSize: 22
    minFontSize: 15
}
