import QtQuick
import Velmorrin

Item {
    ProhibitedPanel { bubble: notice; message: words }

    Rectangle {
        id: notice
        width: words.implicitWidth + 84
        height: 60
        radius: 30
        color: PopupColors.window
        border { width: 2; color: PopupColors.accent }
        visible: false

        Icon {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            drawing: "prohibited"
            color: PopupColors.accent
        }
        Label {
            id: words
            anchors { fill: parent; leftMargin: 60; rightMargin: 20 }
            fontSize: 23
        }
    }
}
