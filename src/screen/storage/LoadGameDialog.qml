import QtQuick
import QtQuick.Layouts
import Velmorrin

Dialog {
    id: dialog

    titleTerm: "LoadGame_Header"

    GameController_LoadGameModalPanel {
        popup: dialog
        scrollView: list
        gamesList: games
        noSavedGamesText: none
    }

    ScrollArea {
        id: list
        fitsContent: true

        Label {
            id: none
            Layout.fillWidth: true
            Layout.preferredHeight: 260
            term: "LoadGame_NoSavedGames"
            alignment: Qt.AlignHCenter
            weight: Font.Normal
            wrap: true
        }
        RowList {
            id: games
            rowTemplate: SavedGameRow {}
        }
    }
}
