import QtQuick
import QtQuick.Layouts
import Velmorrin

ScrollArea {
    readonly property alias tiles: tiles

    spacing: 12

    UiList {
        id: tiles
        Layout.fillWidth: true
        implicitHeight: grid.implicitHeight
        container: grid
        rowTemplate: DieTile {}

        GridLayout {
            id: grid
            width: parent.width
            columns: Display.landscape ? 4 : 3
            columnSpacing: 12
            rowSpacing: 12
        }
    }
    SettingHint { objectName: "DiceSkinPerPlayerHint"; term: "Settings_DiceSkinPerPlayer" }
    SettingGroup {
        term: "Settings_Group_Tutorial"

        SettingRow {
            term: "Settings_Tutorial_Description"
            slotWidth: 240

            PushButton {
                objectName: "TutorialButton"
                Layout.fillWidth: true
                term: "Settings_Tutorial_Start"
                fontSize: 24
                primary: true
            }
        }
    }
}
