import QtQuick
import Velmorrin

// A button of the dice strip, which gives it its colours. Its caption stays readable while it cannot be pressed, since
// it then tells who is throwing.
UiButton {
    id: button

    property alias term: caption.term

    image: face
    label: caption

    UiImage {
        id: face
        anchors.fill: parent
        radius: 14
        opacity: button.interactable ? 1 : 0.35
    }
    PressGlow { area: button }
    UiText {
        id: caption
        anchors { fill: parent; margins: 5 }
        alignment: Qt.AlignHCenter
        wrap: true
        fontSize: 25
        minFontSize: 13
        weight: Font.DemiBold
        opacity: button.interactable ? 1 : 0.6
    }
}
