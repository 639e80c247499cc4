import QtQuick
import QtQuick.Layouts
import Velmorrin

Dialog {
    id: dialog

    readonly property color picked: picker.lastColor

    // The edge keeps a swatch in sight when it has the colour of the window around it.
    component Swatch: Rectangle {
        implicitWidth: 60
        implicitHeight: 60
        radius: 14
        border { width: 2; color: PopupColors.muted }
    }

    hasCloseButton: false
    closesOnBackdrop: true

    ColorTriangle {
        id: picker
        popup: dialog
        headerText: dialog.title
        triangleWidget: wheel
        redSlider: red.slider
        greenSlider: green.slider
        blueSlider: blue.slider
        inputField: hex
        saveButton: buttons.save
        cancelButton: buttons.cancel
    }

    GridLayout {
        columns: Display.landscape ? 2 : 1
        columnSpacing: 32
        rowSpacing: 16

        ColorWheel {
            id: wheel
            objectName: "colorWheel"
            Layout.alignment: Qt.AlignCenter
            implicitWidth: 380
            implicitHeight: 380
        }
        ColumnLayout {
            Layout.fillHeight: false
            spacing: Display.landscape ? 20 : 6

            ColorChannel {
                id: red
                term: "Picker_Red"
                lowest: Qt.rgba(0, dialog.picked.g, dialog.picked.b, 1)
                highest: Qt.rgba(1, dialog.picked.g, dialog.picked.b, 1)
            }
            ColorChannel {
                id: green
                term: "Picker_Green"
                lowest: Qt.rgba(dialog.picked.r, 0, dialog.picked.b, 1)
                highest: Qt.rgba(dialog.picked.r, 1, dialog.picked.b, 1)
            }
            ColorChannel {
                id: blue
                term: "Picker_Blue"
                lowest: Qt.rgba(dialog.picked.r, dialog.picked.g, 0, 1)
                highest: Qt.rgba(dialog.picked.r, dialog.picked.g, 1, 1)
            }
            RowLayout {
                Layout.topMargin: 8
                spacing: 12

                Label { term: "Picker_Hex"; Layout.preferredWidth: 84 }
                InputField {
                    id: hex
                    objectName: "hex"
                    Layout.fillWidth: true
                    implicitWidth: 150
                    maximumLength: 7  // a pasted code may begin with "#"
                }
                Swatch { objectName: "colour before"; color: picker.initialColor }
                Icon { drawing: "next"; color: PopupColors.muted; Layout.margins: -10 }
                Swatch { objectName: "colour after"; color: dialog.picked }
            }
        }
    }
    PickerButtons { id: buttons }
}
