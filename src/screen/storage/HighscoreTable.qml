import QtQuick
import QtQuick.Layouts
import Velmorrin

// Games, wins, high score and average, a row a player. `panel` fills it.
RowList {
    id: table

    readonly property GameController_Highscore_Panel panel: GameController_Highscore_Panel { rows: table }

    spacing: 4
    rowTemplate: EntryRow {
        id: entry

        readonly property bool isHeader: state === "header"

        framed: !isHeader

        GameController_HighScoreEntry {
            row: entry
            nameText: name
            gamesText: games
            winsText: wins
            highscoreText: score
            markerText: marker
        }
        RowLayout {
            anchors { fill: parent; leftMargin: 14; rightMargin: 8; bottomMargin: marker.visible ? 17 : 0 }
            spacing: 6

            TableText { id: name; isHeader: entry.isHeader; share: 190; alignment: Qt.AlignLeft }
            TableText { id: games; isHeader: entry.isHeader; share: 100 }
            TableText { id: wins; isHeader: entry.isHeader; share: 70 }
            TableText { id: score; isHeader: entry.isHeader; share: 150 }
        }
        UiText {
            id: marker
            anchors { fill: parent; topMargin: 30; bottomMargin: 3; leftMargin: 14; rightMargin: 20 }
            alignment: Qt.AlignRight
            fontSize: 16
            weight: Font.DemiBold
        }
    }
}
