import QtQuick
import Velmorrin

// The strip beside the sheet: a column in landscape, a row in portrait. It is 768 units long either way, and its
// buttons leave room for the save slots that BoardLayout fixes.
DiceStrip {
    id: strip

    required property bool upright
    readonly property real margin: 8

    // A stretch of the strip, across its whole depth.
    function stretch(from: real, to: real): rect {
        const depth = (upright ? width : height) - 2 * margin - 2
        return upright ? Qt.rect(margin + 2, from, depth, to - from) : Qt.rect(from, margin + 2, to - from, depth)
    }
    readonly property rect throwPlace: upright ? stretch(8, 106) : stretch(622, 760)
    readonly property rect savePlace: upright ? stretch(114, 654) : stretch(116, 614)
    readonly property rect takePlace: upright ? stretch(662, 760) : stretch(8, 108)

    component PlacedButton: BoardButton {
        required property rect place

        x: place.x
        y: place.y
        width: place.width
        height: place.height
    }

    button_Throw: throwButton
    button_Take: takeButton
    button_Register: registerButton
    saveArea: tray
    caption: hint
    frame: line

    UiImage {
        id: line
        width: strip.upright ? 2 : strip.width
        height: strip.upright ? strip.height : 2
    }
    UiImage {
        id: tray
        x: strip.savePlace.x
        y: strip.savePlace.y
        width: strip.savePlace.width
        height: strip.savePlace.height
        radius: 14

        UiText {
            id: hint
            anchors { fill: parent; margins: 6 }
            term: "Roll_SaveArea"
            alignment: Qt.AlignHCenter
            wrap: true
            fontSize: strip.upright ? 19 : 22
            opacity: 0.75
        }
    }
    PlacedButton { id: takeButton; place: strip.takePlace }
    PlacedButton { id: throwButton; place: strip.throwPlace }
    PlacedButton { id: registerButton; place: strip.throwPlace; term: "Roll_Register" }
}
