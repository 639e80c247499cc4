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
            anchors { fill: parent; leftMargin: 14; rightMargin: 8 }
            spacing: 6

            TableText { id: name; isHeader: entry.isHeader; share: 170; alignment: Qt.AlignLeft }
            TableText { id: games; isHeader: entry.isHeader; share: 90 }
            TableText { id: wins; isHeader: entry.isHeader; share: 76 }
            TableText {
                id: score
                Layout.bottomMargin: marker.visible ? 18 : 0
                isHeader: entry.isHeader
                share: 170

                UiText {
                    id: marker
                    anchors { left: parent.left; right: parent.right; top: parent.bottom; topMargin: -7 }
                    height: 22
                    alignment: Qt.AlignHCenter
                    fontSize: 16
                    weight: Font.DemiBold
                }
            }
        }
    }
}
