import QtQuick
import Velmorrin

// A text in a popup, in the popup's colours.
UiText {
    tag: "Skinnable Text"
    color: PopupColors.text
    fontSize: 26
    minFontSize: 17
}
