pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmorrin

// The score-entry popup: whose cell it is, one of four ways to pick the score, and the buttons that every row has.
Dialog {
    id: dialog

    readonly property real gap: 6

    objectName: "entryPopup"
    hasTitle: false
    padding: entry.padding
    spacing: 12

    GameController_DiceModalPanel {
        id: entry
        popup: dialog
        rowText: rowName
        playerText: playerName
        dicePanel: GameController_DicePanel { view: strips }
        chancePanel: GameController_ChancePanel { view: sums }
        individualDicePanel: GameController_IndividualButtonPanel { view: singleDice; progressText: progress }
        yatzyPanel: GameController_YatzyPanel {
            view: yatzy
            button: yatzyButton
            yatzyText: cheer
            yathzeeBonusButton: bonus
        }
        savedThrowsPanel: GameController_SavedThrows {
            view: savedThrows
            plusButton: plus
            minusButton: minus
            countText: savedCount
        }
        buttonsPanel: GameController_DiceButtonPanel {
            unusedButton: unused
            zeroButton: zero
            bonusButton: bonus
            diceValueButton: diceValue
        }
    }

    RowLayout {
        Layout.fillHeight: false
        Layout.leftMargin: 10
        Layout.topMargin: 2

        ColumnLayout {
            spacing: 0

            Label { id: rowName; Layout.fillWidth: true; fontSize: 32; weight: Font.Bold }
            Caption { id: playerName; Layout.fillWidth: true; color: PopupColors.accent; weight: Font.DemiBold }
        }
        IconButton { objectName: "close"; drawing: "close"; onTapped: dialog.dismissed() }
    }

    RowLayout {
        id: strips
        spacing: 2 * dialog.gap

        Repeater {
            model: ["left", "middle", "right"]

            UiItem {
                id: panel

                required property string modelData

                tag: "Dice Panel"
                Layout.fillWidth: true
                implicitWidth: column.implicitWidth
                implicitHeight: column.implicitHeight

                ColumnLayout {
                    id: column
                    width: panel.width
                    spacing: dialog.gap

                    Repeater {
                        model: 6

                        EntryStrip {
                            required property int index

                            objectName: panel.modelData + " strip " + (index + 1)
                            mostDice: 6
                        }
                    }
                }
            }
        }
    }

    // Five sums to a line, so that the last digit tells the column. The one left over has a line to itself.
    GridLayout {
        id: sums
        columns: 5
        rowSpacing: dialog.gap
        columnSpacing: dialog.gap

        Repeater {
            model: 32

            EntryStrip {
                required property int index

                objectName: "sum " + (index + 5)
                Layout.columnSpan: index === 0 || index === 31 ? 5 : 1
                implicitHeight: 56
            }
        }
    }

    ColumnLayout {
        id: singleDice
        spacing: dialog.gap

        Repeater {
            model: 6

            RowLayout {
                id: line

                required property int index

                spacing: dialog.gap

                Repeater {
                    model: 6

                    EntryStrip {
                        required property int index

                        objectName: "die " + (line.index + 1) + "." + (index + 1)
                        mostDice: 1
                        implicitWidth: 56
                    }
                }
            }
        }
        Caption { id: progress; Layout.fillWidth: true; Layout.topMargin: 2; alignment: Qt.AlignHCenter }
    }

    ColumnLayout {
        id: yatzy
        spacing: 2 * dialog.gap

        EntryStrip {
            id: yatzyButton
            objectName: "yatzy"
            implicitHeight: 96
            fontSize: 38
            scoreAtRight: true

            Label {
                id: cheer
                anchors { fill: parent; leftMargin: 18; rightMargin: 100 }
                fontSize: 38
                weight: Font.Bold
            }
        }
        PushButton { id: bonus; objectName: "bonus"; Layout.fillWidth: true; primary: true }
    }

    RowLayout {
        id: savedThrows
        Layout.fillHeight: false
        Layout.leftMargin: 10
        spacing: 0

        Label { Layout.fillWidth: true; term: "Entry_SavedThrows"; fontSize: 24 }
        IconButton { id: minus; objectName: "fewer throws"; drawing: "minus"; filled: true }
        Label {
            id: savedCount
            objectName: "saved throws"
            Layout.preferredWidth: 60
            alignment: Qt.AlignHCenter
            fontSize: 30
            weight: Font.DemiBold
        }
        IconButton { id: plus; objectName: "more throws"; drawing: "plus"; filled: true }
    }

    RowLayout {
        Layout.fillHeight: false
        spacing: 2 * dialog.gap

        PushButton { id: unused; term: "DiceButton_Empty"; Layout.fillWidth: true; Layout.preferredWidth: 100 }
        PushButton {
            id: zero
            objectName: "zero"
            text: "0"
            fontSize: 30
            Layout.fillWidth: true
            Layout.preferredWidth: 100
        }
        PushButton {
            id: diceValue
            objectName: "dice value"
            primary: true
            fontSize: 34
            Layout.fillWidth: true
            Layout.preferredWidth: 170

            Icon {
                anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
                drawing: "die"
                color: PopupColors.accentText
            }
        }
    }
}
