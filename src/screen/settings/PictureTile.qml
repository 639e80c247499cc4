import QtQuick
import Velmorrin

ImageViewer {
    id: tile

    image: thumbnail
    label: caption

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: PopupColors.field
        visible: !tile.interactable

        Icon {
            anchors { centerIn: parent; verticalCenterOffset: -16 }
            implicitWidth: 44
            implicitHeight: 44
            drawing: tile.isLoading ? "picture" : "prohibited"
            color: PopupColors.muted
        }
        Caption {
            id: caption
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
            height: 44
            alignment: Qt.AlignHCenter
            fontSize: 18
        }
    }
    UiImage {
        id: thumbnail
        anchors { fill: parent; margins: tile.isChosen ? 9 : 0 }
        radius: tile.isChosen ? 7 : 14
        visible: tile.interactable
    }
    PressGlow { area: tile }
    Rectangle {
        anchors.fill: parent
        radius: 14
        color: "transparent"
        border { width: 5; color: PopupColors.accent }
        visible: tile.isChosen && tile.interactable
    }
}
