import QtQuick
import Velmorrin

UiInputField {
    id: input

    property alias placeholderTerm: hint.term

    label: shown
    placeholder: hint
    implicitWidth: 240
    implicitHeight: 60
    opacity: interactable ? 1 : 0.4

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: PopupColors.field
        border { width: input.editing ? 2 : 1; color: input.editing ? PopupColors.accent : PopupColors.line }
    }
    Label {
        id: shown
        anchors { fill: parent; leftMargin: 18; rightMargin: 18 }
        text: input.text
        visible: !input.editing
    }
    Caption {
        id: hint
        anchors.fill: shown
        fontSize: 24
        visible: input.text === "" && !input.editing
    }
    TextEditor {
        anchors.fill: shown
        field: input
    }
}
