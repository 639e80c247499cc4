import QtQuick
import Velmorrin

// A button with a caption. The primary one of a dialog wears the accent.
UiButton {
    id: button

    property alias term: caption.term
    property alias text: caption.text
    property alias fontSize: caption.fontSize
    property bool primary: false
    readonly property bool accented: primary && interactable

    tag: primary ? "" : "Skinnable Button"
    image: face
    label: caption
    implicitWidth: Math.max(120, caption.implicitWidth + 44)
    implicitHeight: 64
    opacity: interactable ? 1 : 0.4

    UiImage {
        id: face
        anchors.fill: parent
        radius: 14
        color: button.accented ? PopupColors.accent : PopupColors.field
    }
    PressGlow { area: button }
    UiText {
        id: caption
        anchors { fill: parent; margins: 4; leftMargin: 10; rightMargin: 10 }
        alignment: Qt.AlignHCenter
        color: button.accented ? PopupColors.accentText : PopupColors.text
        weight: Font.DemiBold
        minFontSize: 16
    }
}
