pragma ComponentBehavior: Bound
import QtQuick
import Velmorrin

// Takes the place of an input field's label while the field is being typed in.
Item {
    id: editor

    required property UiInputField field

    Repeater {
        model: editor.field.editing ? 1 : 0

        TextInput {
            width: editor.width
            height: editor.height
            text: editor.field.text
            maximumLength: editor.field.maximumLength
            color: editor.field.label.color
            selectionColor: PopupColors.accent
            selectedTextColor: PopupColors.accentText
            font { family: "Inter"; pixelSize: editor.field.label.fontSize; weight: Font.Medium }
            horizontalAlignment: editor.field.label.alignment & Qt.AlignHCenter ? TextInput.AlignHCenter : TextInput.AlignLeft
            verticalAlignment: TextInput.AlignVCenter
            selectByMouse: true
            clip: true

            onTextEdited: {
                // The field's owner may correct what was typed, which would send the cursor to the end.
                const fromEnd = length - cursorPosition
                editor.field.type(text)
                cursorPosition = length - fromEnd
            }
            Keys.onReturnPressed: editor.field.endEdit()
            Keys.onEnterPressed: editor.field.endEdit()
            Keys.onEscapePressed: editor.field.endEdit()
            Keys.onBackPressed: editor.field.endEdit()
            Component.onCompleted: {
                selectAll()
                forceActiveFocus()
            }
        }
    }
}
