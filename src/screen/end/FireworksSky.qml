import QtQuick
import Velmorrin

Item {
    Fireworks {
        fireworksObject: sparks
        fireworksBackground: night
    }

    Rectangle {
        id: night
        anchors.fill: parent
        color: "#eb070a18"
        visible: false
    }
    FireworksView {
        id: sparks
        objectName: "fireworks"
        anchors.fill: parent
        visible: false
    }
}
