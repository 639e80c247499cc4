import QtQuick
import QtQuick.Layouts
import Velmorrin

// The menu: a window that slides in over the left edge. It lies beside its backdrop, so that it can be seen leaving.
Item {
    id: menu

    component Gap: Divider {
        Layout.margins: Display.landscape ? 6 : 12
        Layout.leftMargin: 18
        Layout.rightMargin: 18
    }

    GameController_Menu {
        id: controller
        popup: backdrop
        gameTypeText: gameType
        newGameButton: newGame
        undoButton: undo
        historyButton: history
        loadButton: load
        saveButton: save
        statisticsButton: statistics
        connectButton: connection
        settingsButton: settings
        helpButton: help
    }

    PopupView {
        id: backdrop
        anchors.fill: parent
        color: "#8c08090c"
        opacity: controller.slide
        visible: false
        popupWindow: drawer
        popupContent: column

        UiPressArea {
            anchors.fill: parent
            onTapped: backdrop.dismissed()
        }
    }

    PopupWindow {
        id: drawer

        // How far the window reaches out of the screen on three sides, which hides its round corners.
        readonly property real overhang: 30

        objectName: "menu"
        x: -overhang - (1 - controller.slide) * width
        y: -overhang
        width: 440 + overhang
        height: menu.height + 2 * overhang
        visible: controller.slide > 0
        enabled: backdrop.visible

        ColumnLayout {
            id: column
            anchors { fill: parent; margins: drawer.overhang + 14; rightMargin: 14 }
            spacing: 0

            RowLayout {
                Layout.fillHeight: false
                Layout.margins: Display.landscape ? 8 : 22
                Layout.leftMargin: 14
                Layout.rightMargin: 0
                spacing: 18

                UiImage { drawing: "velmorrin"; implicitWidth: 72; implicitHeight: 72 }
                ColumnLayout {
                    spacing: 0

                    Label { text: "Velmorrin"; fontSize: 34; weight: Font.Bold; Layout.fillWidth: true }
                    Caption { id: gameType; Layout.fillWidth: true }
                }
            }
            ScrollArea {
                spacing: 0

                Gap {}
                MenuEntry { id: newGame; objectName: "menu new game"; drawing: "new-game"; term: "Menu_NewGame" }
                MenuEntry { id: undo; objectName: "menu undo"; drawing: "undo"; term: "Menu_Undo" }
                MenuEntry { id: history; objectName: "menu history"; drawing: "history"; term: "Menu_History" }
                Gap {}
                MenuEntry { id: load; objectName: "menu load"; drawing: "load"; term: "Menu_LoadGame" }
                MenuEntry { id: save; objectName: "menu save"; drawing: "save"; term: "Menu_SaveGame" }
                MenuEntry { id: statistics; objectName: "menu statistics"; drawing: "statistics"; term: "Menu_Statistics" }
                Gap {}
                MenuEntry { id: connection; objectName: "menu connect"; drawing: "connect"; term: "Menu_Connect" }
                MenuEntry { id: settings; objectName: "menu settings"; drawing: "settings"; term: "Menu_Settings" }
                MenuEntry { id: help; objectName: "menu help"; drawing: "help"; term: "Menu_Help" }
            }
        }
    }
}
