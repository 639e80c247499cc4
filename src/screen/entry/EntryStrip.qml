pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmorrin

// Dice at the left and their score at the right; either one alone stands in the middle.
GameController_DiceStrip {
    id: strip

    property int mostDice: 0
    property alias fontSize: score.fontSize
    property bool scoreAtRight: false
    readonly property real dieSize: 46

    image: ground
    frame: rim
    label: score
    Layout.fillWidth: true
    implicitWidth: diceCount * (dieSize + spacing) + 2 * padding
    implicitHeight: 62

    UiImage { id: ground; anchors.fill: parent }
    UiImage { id: rim; anchors.fill: parent }
    PressGlow { area: strip }
    Row {
        x: score.text === "" ? (strip.width - width) / 2 : strip.padding
        anchors.verticalCenter: parent.verticalCenter
        spacing: strip.spacing

        Repeater {
            model: strip.mostDice

            UiImage { tag: "Die"; width: strip.dieSize; height: strip.dieSize }
        }
    }
    Label {
        id: score
        anchors { fill: parent; leftMargin: 18; rightMargin: 18 }
        alignment: strip.scoreAtRight || strip.diceCount > 0 ? Qt.AlignRight : Qt.AlignHCenter
        fontSize: 30
        weight: Font.DemiBold
    }
}
