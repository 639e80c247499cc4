pragma ComponentBehavior: Bound
import QtQuick
import Velmorrin

// One column: the name cell, and under it the cells that its controller makes, sharing the height.
Item {
    id: column

    required property int columnIndex
    readonly property bool isHeader: columnIndex === 0 || columnIndex === 7

    readonly property real nameHeight: Math.max(56, Math.min(88, height / 15))
    // The totals are taller than the other rows, to make room for their counters.
    readonly property real totalExtra: 0.3
    readonly property int firstTotal: controller.rowCount - controller.totalRowCount
    readonly property real rowHeight: (height - nameHeight) / Math.max(1, controller.rowCount + controller.totalRowCount * totalExtra)
    readonly property bool countersBeside: width > 150

    function edge(place: int): real {
        const units = nameHeight + rowHeight * (place + totalExtra * Math.max(0, place - firstTotal))
        return Math.round(units * Display.pixelsPerUnit) / Display.pixelsPerUnit
    }

    GameController_ColumnOnScreen {
        id: controller
        columnIndex: column.columnIndex
        view: column
        rowContainer: rows
        nameCell: head
        name: head.field
        icon: head.icon
        diceImage: head.diceBadge
        aiImage: head.computerBadge
        columnSummaryInfo: columnCounters.first
        columnSavedThrowsInfo: columnCounters.second
        sheetSummarInfo: sheetCounters.first
        sheetSavedThrowsInfo: sheetCounters.second

        cellTemplate: Cell {
            readonly property Counters counters: place < column.firstTotal ? null : place === column.firstTotal ? columnCounters : sheetCounters

            y: column.edge(place)
            width: column.width
            height: column.edge(place + 1) - y
            isLabel: column.isHeader
            sizeGroup: column.isHeader ? rowNames : null
            sideRoom: counters?.shown && column.countersBeside ? 46 : 0
            footRoom: counters?.shown && !column.countersBeside ? height * 0.34 : 0
        }
    }

    NameCell {
        id: head
        width: column.width
        height: column.edge(0)
        isHeader: column.isHeader
    }
    Item { id: rows }
    UiSizeGroup { id: rowNames }

    Counters {
        id: columnCounters
        y: column.edge(column.firstTotal)
        width: column.width
        height: column.edge(column.firstTotal + 1) - y
        beside: column.countersBeside
    }
    Counters {
        id: sheetCounters
        y: columnCounters.y + columnCounters.height
        width: column.width
        height: columnCounters.height
        beside: column.countersBeside
    }
}
