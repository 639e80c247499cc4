pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmorrin

Dialog {
    id: dialog

    objectName: "history"
    titleTerm: "History_Header"

    GameController_HistoryModalPanel {
        popup: dialog
        undoButton: undo
        scrollbar: scroll
        scrollContent: lines
        emptyText: empty
    }

    ScrollArea {
        id: scroll
        fitsContent: true
        Layout.preferredHeight: Math.min(implicitHeight, 760)

        RowList {
            id: lines
            objectName: "history lines"
            spacing: 0

            rowTemplate: Item {
                Layout.fillWidth: true
                implicitHeight: Math.max(50, line.implicitHeight + 14)

                Label {
                    id: line
                    anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
                    fontSize: 24
                    weight: Font.Normal
                    wrap: true
                }
                Divider {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    opacity: 0.5
                }
            }
        }
    }
    Caption {
        id: empty
        term: "History_NoRegisteredThrows"
        Layout.fillWidth: true
        Layout.fillHeight: true
        alignment: Qt.AlignHCenter
        fontSize: 26
        wrap: true
    }
    PushButton {
        id: undo
        objectName: "history undo"
        term: "History_Undo"
        Layout.fillWidth: true
    }
}
