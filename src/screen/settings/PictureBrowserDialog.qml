import QtQuick
import QtQuick.Layouts
import Velmorrin

Dialog {
    id: dialog

    titleTerm: "Pictures_Title"
    hasCloseButton: false
    closesOnBackdrop: true

    FileBrowser {
        popup: dialog
        scrollView: scroll
        grid: tiles
        emptyText: empty
        giveAccessPanel: access
        giveAccessButton: allow
        saveButton: buttons.save
        cancelButton: buttons.cancel
    }

    ScrollArea {
        id: scroll
        objectName: "pictures"

        UiList {
            id: tiles
            Layout.fillWidth: true
            container: tiles
            rowTemplate: PictureTile {}
        }
    }
    Caption {
        id: empty
        Layout.fillWidth: true
        Layout.fillHeight: true
        term: "Pictures_None"
        alignment: Qt.AlignHCenter
        fontSize: 26
        wrap: true
    }
    Item {
        id: access
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: 24

            Icon { drawing: "picture"; implicitWidth: 72; implicitHeight: 72; Layout.alignment: Qt.AlignHCenter }
            Label {
                Layout.fillWidth: true
                term: "Pictures_AccessMessage"
                alignment: Qt.AlignHCenter
                weight: Font.Normal
                wrap: true
            }
            PushButton { id: allow; term: "Pictures_GiveAccess"; Layout.alignment: Qt.AlignHCenter }
        }
    }
    PickerButtons { id: buttons }
}
