import QtQuick
import QtQuick.Layouts
import Velmorrin

Dialog {
    id: dialog

    titleTerm: "Statistics_Header"
    actions: [
        IconButton { id: clear; objectName: "clear statistics"; drawing: "trash" },
        IconButton { id: help; objectName: "statistics help" }
    ]

    GameController_StatisticsModalPanel {
        popup: dialog
        gameTypeDropdown: gameType
        allTimeHighText: best
        scrollView: tables
        gamesPanel: games.panel
        winnersPanel: winners.panel
        clearButton: clear
        helpButton: help
    }

    Dropdown {
        id: gameType
        objectName: "statistics game type"
        Layout.fillWidth: true
    }
    ScrollArea {
        id: tables
        spacing: 20

        Label {
            id: best
            Layout.fillWidth: true
            Layout.topMargin: 4
            alignment: Qt.AlignHCenter
            weight: Font.DemiBold
            wrap: true
        }
        HighscoreTable { id: games }
        WinnersTable { id: winners }
    }
}
