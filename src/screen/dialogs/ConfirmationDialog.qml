import QtQuick
import QtQuick.Layouts
import Velmorrin

Dialog {
    id: dialog

    hasCloseButton: false

    GameController_GenericConfirmationModalPanel {
        popup: dialog
        headerText: dialog.title
        icon: dialog.titleIcon
        messageText: message
        optionToggle: option
        yesButton: yes
        noButton: no
        okButton: ok
    }

    Label {
        id: message
        Layout.fillWidth: true
        Layout.fillHeight: true
        alignment: Qt.AlignTop
        weight: Font.Normal
        wrap: true
    }
    ToggleRow {
        id: option
        objectName: "option"
        Layout.fillWidth: true
    }
    RowLayout {
        Layout.fillHeight: false
        Layout.topMargin: 4
        spacing: 16

        PushButton { id: no; term: "Button_No"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        PushButton { id: yes; term: "Button_Yes"; primary: true; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        PushButton { id: ok; term: "Button_OK"; primary: true; Layout.fillWidth: true }
    }
}
