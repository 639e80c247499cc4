pragma ComponentBehavior: Bound
import QtQuick
import Velmorrin

// The score sheet: row labels, the players' columns and the row labels again, side by side and filling the area.
Item {
    id: sheet

    readonly property int playerColumns: [one, two, three, four, five, six].filter(column => column.visible).length
    readonly property int headerColumns: right.visible ? 2 : 1
    readonly property real evenWidth: width / (playerColumns + headerColumns)
    // Labels need more room than scores where it is scarce, and less where there is plenty.
    readonly property real headerWidth: Math.min(220, Math.max(evenWidth, Math.min(evenWidth * 1.2, 140)))
    readonly property real menuWidth: left.width
    readonly property real menuHeight: left.edge(0)

    // Edges lie on whole pixels, so that the lines between the cells are all alike.
    function edge(index: int): real {
        const playerWidth = (width - headerColumns * headerWidth) / Math.max(1, playerColumns)
        if (index > 7)
            return width
        const units = index === 0 ? 0 : headerWidth + Math.min(index - 1, playerColumns) * playerWidth
        return Math.round(units * Display.pixelsPerUnit) / Display.pixelsPerUnit
    }

    component Place: SheetColumn {
        x: sheet.edge(columnIndex)
        width: sheet.edge(columnIndex + 1) - x
        height: sheet.height
    }

    Place { id: left; columnIndex: 0 }
    Place { id: one; columnIndex: 1 }
    Place { id: two; columnIndex: 2 }
    Place { id: three; columnIndex: 3 }
    Place { id: four; columnIndex: 4 }
    Place { id: five; columnIndex: 5 }
    Place { id: six; columnIndex: 6 }
    Place { id: right; columnIndex: 7 }
}
