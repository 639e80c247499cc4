import QtQuick
import QtQuick.Layouts
import Velmorrin

// The tabs stand above the page, or beside it where the screen is wide. Each control is named for its row in the
// tables of settings-dialog/table/.
Dialog {
    id: dialog

    titleTerm: "Settings_Header"
    actions: [
        IconButton { id: about; objectName: "about"; drawing: "info" },
        IconButton { id: help; objectName: "help"; drawing: "help" }
    ]
    children: UiPressArea {
        id: blocker
        anchors.fill: parent
        z: 1
    }

    GameController_SettingsModalPanel {
        popup: dialog
        tabsPanel: tabs
        gameTab: gameButton
        appearenceTab: appearanceButton
        diceTab: diceButton
        gamePanel: gamePage
        appearencePanel: appearancePage
        dicePanel: dicePage
        dieSelectionPanel: dicePage.tiles
        helpButton: help
        aboutButton: about
        gameSettingsDisabledWhileClient: gamePage.lock
        tutorialBlocker: blocker
    }

    Item {
        id: room
        Layout.fillWidth: true
        Layout.fillHeight: true

        GridLayout {
            id: tabs
            width: Display.landscape ? 140 : room.width
            columns: Display.landscape ? 1 : 3
            columnSpacing: 8
            rowSpacing: 8

            TabButton { id: gameButton; objectName: "gameTab"; term: "Settings_Tab_Game"; drawing: "rules" }
            TabButton { id: appearanceButton; objectName: "appearanceTab"; term: "Settings_Tab_Appearence"; drawing: "palette" }
            TabButton { id: diceButton; objectName: "diceTab"; term: "Settings_Tab_Dice"; drawing: "die" }
        }
        Item {
            anchors {
                fill: parent
                leftMargin: Display.landscape ? tabs.width + 28 : 0
                topMargin: Display.landscape ? 0 : tabs.height + 20
            }

            GameSettingsPage { id: gamePage; anchors.fill: parent }
            AppearancePage { id: appearancePage; anchors.fill: parent }
            DiceSkinsPage { id: dicePage; anchors.fill: parent }
        }
    }
}
