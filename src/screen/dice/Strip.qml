pragma ComponentBehavior: Bound
import QtQuick
import Velmorrin

// The strip beside the sheet: a column in landscape, a row in portrait. It is 768 units long either way, and its
// buttons leave room for the save slots that BoardLayout fixes.
DiceStrip {
    id: strip

    required property bool upright

    // A stretch of the strip, across its whole depth.
    component Stretch: Item {
        required property real from
        required property real to

        x: strip.upright ? 10 : from
        y: strip.upright ? from : 10
        width: strip.upright ? strip.width - 18 : to - from
        height: strip.upright ? to - from : strip.height - 18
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
    Stretch {
        from: strip.upright ? 114 : 116
        to: strip.upright ? 654 : 614

        UiImage { id: tray; anchors.fill: parent; radius: 14 }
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
    Stretch {
        from: strip.upright ? 662 : 8
        to: strip.upright ? 760 : 108

        BoardButton { id: takeButton; anchors.fill: parent }
    }
    Stretch {
        from: strip.upright ? 8 : 622
        to: strip.upright ? 106 : 760

        BoardButton { id: throwButton; anchors.fill: parent }
        BoardButton { id: registerButton; anchors.fill: parent; term: "Roll_Register" }
    }
}
