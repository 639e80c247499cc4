import QtQuick
import QtQuick.Layouts
import Velmorrin

// Red, green or blue: a slider whose track shows the colours that it leads to.
RowLayout {
    id: channel

    property alias term: name.term
    property color lowest
    property color highest
    readonly property alias slider: slider

    Layout.fillHeight: false
    spacing: 6

    Label {
        id: name
        Layout.preferredWidth: 76
    }
    SliderBar {
        id: slider
        objectName: channel.term
        Layout.fillWidth: true
        to: 255
        showsProgress: false

        Rectangle {
            parent: slider.track
            anchors.fill: parent
            radius: height / 2
            border { width: 1; color: PopupColors.line }
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop { position: 0; color: channel.lowest }
                GradientStop { position: 1; color: channel.highest }
            }
        }
    }
    Caption {
        Layout.preferredWidth: 52
        alignment: Qt.AlignRight
        fontSize: 24
        text: slider.value
    }
}
