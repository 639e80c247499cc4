import QtQuick
import Velmorrin

// The shadow, ground and frame of a window, tagged for the skin. Presses on it go no further.
UiPressArea {
    WindowShadow {
        tag: "Popup Window Base"
        anchors { fill: parent; margins: -30; topMargin: -20; bottomMargin: -40 }
        color: "#78000000"
    }
    // A personal picture is translucent, and needs a ground of its own.
    Rectangle {
        anchors.fill: parent
        radius: 24
        color: PopupColors.window
    }
    UiImage {
        tag: "Popup Window Background"
        anchors.fill: parent
        radius: 24
        color: PopupColors.window
    }
    UiImage {
        tag: "Popup Window Frame"
        anchors.fill: parent
        color: "transparent"
    }
}
