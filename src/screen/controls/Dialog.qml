import QtQuick
import QtQuick.Layouts
import Velmorrin

// A popup: backdrop and window, a title row, and under it a column of whatever the dialog puts in.
PopupView {
    id: dialog

    default property alias body: column.data
    property alias titleTerm: title.term
    readonly property alias title: title
    readonly property alias titleIcon: titleIcon
    // Buttons at the right of the title, before the close button.
    property alias actions: actions.data
    property bool hasTitle: true
    property bool hasCloseButton: true
    property bool closesOnBackdrop: hasCloseButton
    property real padding: 26
    property alias spacing: column.spacing

    visible: false
    color: "transparent"
    popupWindow: frame
    popupContent: column

    children: [
        UiPressArea {
            anchors.fill: parent
            onTapped: if (dialog.closesOnBackdrop) dialog.dismissed()
        },
        PopupWindow {
            id: frame
            implicitHeight: column.implicitHeight + 2 * dialog.padding

            ColumnLayout {
                id: column
                anchors { fill: parent; margins: dialog.padding }
                spacing: 16

                RowLayout {
                    Layout.fillHeight: false
                    Layout.topMargin: -6
                    spacing: 4
                    visible: dialog.hasTitle

                    Icon {
                        id: titleIcon
                        Layout.rightMargin: 10
                        implicitWidth: 40
                        implicitHeight: 40
                        color: PopupColors.accent
                        visible: false
                    }
                    Label {
                        id: title
                        Layout.fillWidth: true
                        Layout.preferredHeight: 56
                        fontSize: 34
                        weight: Font.Bold
                    }
                    Row {
                        id: actions
                        spacing: 4
                    }
                    IconButton {
                        objectName: "close"
                        Layout.rightMargin: -10
                        drawing: "close"
                        visible: dialog.hasCloseButton
                        onTapped: dialog.dismissed()
                    }
                }
            }
        }
    ]
}
