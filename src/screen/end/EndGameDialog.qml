import QtQuick
import QtQuick.Layouts
import Velmorrin

Dialog {
    id: dialog

    objectName: "end of game"
    titleTerm: "EndGame_Header"
    actions: IconButton { id: help; objectName: "end of game help" }

    GameController_EndGameModalPanel {
        popup: dialog
        helpButton: help
        scrollbar: scroll
        winnersHeaderText: heading
        winnersText: winners
        allTimeHighText: allTimeHigh
        remoteStatisticsText: remote
        statisticsWinnersPanel: versus.panel
        statisticsGamesPanel: highScores.panel
    }

    component Note: Caption {
        Layout.fillWidth: true
        alignment: Qt.AlignHCenter
        wrap: true
    }

    ScrollArea {
        id: scroll
        fitsContent: true
        // Long tables scroll, and leave some sky to the fireworks.
        Layout.preferredHeight: Math.min(implicitHeight, 740)
        spacing: 14

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: Math.max(132, names.implicitHeight + 40)
            radius: 18
            color: PopupColors.field

            Icon {
                x: 24
                anchors.verticalCenter: parent.verticalCenter
                width: 80
                height: 80
                drawing: "trophy"
                color: PopupColors.accent
            }
            ColumnLayout {
                id: names
                anchors { left: parent.left; right: parent.right; leftMargin: 126; rightMargin: 18 }
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                Caption { id: heading; fontSize: 24; Layout.fillWidth: true }
                Label {
                    id: winners
                    objectName: "winners"
                    Layout.fillWidth: true
                    fontSize: text.length > 18 ? 30 : 44
                    weight: Font.Bold
                    wrap: true
                }
            }
        }
        HighscoreTable { id: highScores }
        WinnersTable { id: versus }
        Note { id: allTimeHigh }
        Note { id: remote }
    }
}
