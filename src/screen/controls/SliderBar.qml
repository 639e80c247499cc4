import QtQuick
import Velmorrin

UiSlider {
    id: slider

    // Off for a track that brings its own colours, as a child of `track`.
    property bool showsProgress: true
    readonly property alias track: track

    inset: 18
    implicitWidth: 240
    implicitHeight: 56
    opacity: interactable ? 1 : 0.4

    Rectangle {
        id: track
        anchors { left: parent.left; right: parent.right; margins: slider.inset - 4; verticalCenter: parent.verticalCenter }
        height: slider.showsProgress ? 8 : 16
        radius: height / 2
        color: PopupColors.line

        Rectangle {
            width: parent.width * slider.fraction
            height: parent.height
            radius: parent.radius
            color: PopupColors.accent
            visible: slider.showsProgress
        }
    }
    Rectangle {
        x: slider.inset + (slider.width - 2 * slider.inset) * slider.fraction - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: slider.pressed ? 42 : 36
        height: width
        radius: width / 2
        color: PopupColors.accent
        border { width: 4; color: PopupColors.window }
    }
}
