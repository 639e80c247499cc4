import QtQuick
import QtQuick.Layouts
import Velmorrin

// Wins and ties head to head, a row a pair of players. `panel` fills it.
RowList {
    id: table

    readonly property GameController_WinnersPanel panel: GameController_WinnersPanel { rows: table }

    spacing: 4
    rowTemplate: EntryRow {
        id: entry

        readonly property bool isHeader: state === "header"

        framed: !isHeader

        GameController_VersusEntry {
            row: entry
            namesText: names
            winsText: wins
            tiesText: ties
        }
        RowLayout {
            anchors { fill: parent; leftMargin: 14; rightMargin: 8 }
            spacing: 6

            TableText { id: names; isHeader: entry.isHeader; share: 330; alignment: Qt.AlignLeft }
            TableText { id: wins; isHeader: entry.isHeader; share: 95 }
            TableText { id: ties; isHeader: entry.isHeader; share: 90 }
        }
    }
}
