import QtQuick
import QtQuick.Layouts
import Velmorrin

// A joined device in the host's list.
UiImage {
    id: row

    Layout.fillWidth: true
    implicitHeight: 72

    GameController_ConnectedClientEntry {
        entry: row
        frame: outline
        nameText: name
        deleteButton: drop
    }

    UiImage {
        id: outline
        anchors.fill: parent
    }
    Label {
        id: name
        anchors { fill: parent; leftMargin: 22; rightMargin: drop.width + 16 }
    }
    IconButton {
        id: drop
        objectName: "drop"
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
    }
}
