import QtQuick
import QtQuick.Layouts
import Velmorrin

UiTab {
    id: button

    Layout.fillWidth: true
    implicitHeight: Display.landscape ? 150 : 176
    image: picture

    GameController_DiceSelection { tile: button }

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: PopupColors.field
        border { width: button.selected ? 4 : 0; color: PopupColors.accent }
    }
    PressGlow { area: button }
    UiImage {
        id: picture
        objectName: "MaterialImage"
        anchors { fill: parent; margins: 16 }
    }
}
