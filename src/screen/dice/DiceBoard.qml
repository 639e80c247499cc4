import QtQuick
import Velmorrin

// The dice board, over the whole window: the shield over the sheet, the strip beside it, and the dice above both.
Item {
    id: board

    // The menu's cell, which the shield leaves free.
    required property real menuWidth
    required property real menuHeight
    // What the strip takes from the sheet.
    readonly property real rightInset: column.visible ? column.width : 0
    readonly property real bottomInset: row.visible ? row.height : 0

    component ShieldPiece: UiPressArea {
        UiImage { anchors.fill: parent }
    }

    DiceBoardScreen {
        id: controller
        diceColumn: column
        diceRow: row
        rollShieldOverProtocol: shield
        diceCamera: camera
    }
    SwipeHandler_Dice { diceCamera: camera }

    UiItem {
        id: shield
        width: board.width - board.rightInset
        height: board.height - board.bottomInset
        visible: false

        ShieldPiece {
            anchors { top: parent.top; right: parent.right }
            width: shield.width - board.menuWidth
            height: board.menuHeight
        }
        ShieldPiece {
            anchors { fill: parent; topMargin: board.menuHeight }
        }
    }

    Strip {
        id: column
        upright: true
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        width: 132
        visible: controller.active && Display.landscape
    }
    Strip {
        id: row
        upright: false
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 100
        visible: controller.active && !Display.landscape
    }

    // Where the menu's cell lies beneath the board.
    Item {
        id: menuCell
        width: board.menuWidth
        height: board.menuHeight
    }

    DiceCamera {
        id: camera
        anchors.fill: parent
        visible: false
        // Once: the strips' buttons are fixed when they are made.
        Component.onCompleted: {
            controls = [menuCell, column.button_Throw, column.button_Take, column.button_Register, row.button_Throw,
                row.button_Take, row.button_Register]
            uncovered = [menuCell, column, row]
        }

        // The 3D view is costly to make, and Qt's software renderer cannot show it.
        Loader {
            anchors.fill: parent
            active: controller.active && GraphicsInfo.api !== GraphicsInfo.Software
            Component.onCompleted: setSource("DiceView.qml", { unitsPerWorldUnit: camera.unitsPerWorldUnit })
        }
    }
}
