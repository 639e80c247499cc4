import QtQuick
import Velmorrin

// A saved game: its name loads it, and the bin deletes it.
EntryRow {
    id: entry

    implicitHeight: 72

    GameController_SavedGameEntry {
        row: entry
        loadButton: load
        deleteButton: remove
    }

    UiButton {
        id: load
        anchors.fill: parent
        label: name

        PressGlow { area: load }
        Icon {
            anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
            drawing: "load"
            color: PopupColors.accent
        }
        Label {
            id: name
            anchors { fill: parent; leftMargin: 68; rightMargin: 76 }
        }
    }
    IconButton {
        id: remove
        objectName: "delete " + name.text
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
    }
}
