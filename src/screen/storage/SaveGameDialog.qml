import QtQuick
import QtQuick.Layouts
import Velmorrin

Dialog {
    id: dialog

    titleTerm: "SaveGame_Header"

    GameController_SaveGameModalPanel {
        popup: dialog
        dropdown: target
        input: name
        illegalCharactersText: notice
        saveButton: save
    }

    Dropdown {
        id: target
        objectName: "save as"
        Layout.fillWidth: true
    }
    InputField {
        id: name
        objectName: "saved game name"
        Layout.fillWidth: true
        placeholderTerm: "SaveGame_Name_Placeholder"
    }
    Label {
        id: notice
        Layout.fillWidth: true
        term: "SaveGame_IllegalCharacters"
        fontSize: 22
        weight: Font.Normal
        wrap: true
    }
    PushButton {
        id: save
        objectName: "save"
        Layout.fillWidth: true
        term: "SaveGame_Button_Save"
        primary: true
    }
}
